/*
 * Plays effects, music and jingles through three mixer sources, with the clips kept by name in two
 * maps. An effect sounds only if its clip is already stored. Music and jingles leave a wish
 * instead, load a clip that is not stored yet in a routine, and start when it arrives if the wish
 * still stands. Both draw on one map and one set of names being loaded, so a clip wanted as both
 * is fetched once. A jingle turns the music down, and the per-frame update turns it up again once
 * the jingle's source has stopped.
 */
#include "frame/view/sound_manager.h"

#include <regex>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/manager_object.h"

namespace Rux2App::Lib::Sounds {
namespace {

/// How far the music goes down under a jingle.
constexpr float kDuckedDecibels = -18;

std::string numbered(const char* prefix, int id) {
    return fmt::format("{}{:02d}", prefix, id);
}

engine::AudioClipPtr clipOf(const engine::Value& data) {
    // The answer may carry the clip under either pointer type; any other content counts as no
    // clip.
    if (const auto* clip = data.tryAs<engine::AudioClipPtr>()) return *clip;
    if (const auto* clip = data.tryAs<std::shared_ptr<engine::AudioClip>>()) return *clip;
    return nullptr;
}

}  // namespace

std::string SoundManager::seName(int id) {
    return numbered("se", id);
}
std::string SoundManager::bgmName(int id) {
    return numbered("bgm", id);
}

engine::Mixer& SoundManager::mixer() const {
    return engine().mixer();
}
engine::AudioSource& SoundManager::source(const char* name) const {
    return mixer().source(name);
}

void SoundManager::awake() {
    source(seSource).route({masterVolume, seVolume});
    source(bgmSource).route({masterVolume, bgmVolume, ducking});
    // The jingle shares the music's level but is not routed through the ducking, or it would turn
    // itself down.
    source(jingleSource).route({masterVolume, bgmVolume});
    mixer().definePreset(normalPreset, {{ducking, 0.f}});
    mixer().definePreset(jinglePreset, {{ducking, kDuckedDecibels}});
}

void SoundManager::init() {
    mbgmid_ = 0;
    mjinmid_ = 0;
    wantedBgm_.reset();
    wantedJingle_ = 0;
    seclips_.clear();
    bgmclips_.clear();
    for (const auto& clip : prisetSe)
        if (clip) seclips_[clip->name] = clip;
    for (const auto& clip : prisetBgm)
        if (clip) bgmclips_[clip->name] = clip;
    updateInf();
}

// Levels run from 0 to 5 and are clamped outside that. Level 3 gives effects -16 dB and music
// -14.8 dB; level 0 still leaves -40 dB, and only the switch takes the master down to -80.
void SoundManager::updateInf() {
    const Model::AppData& app = ManagerObject::app;
    mixer().setParameter(masterVolume, engine::lerpClamped(-80.f, 0.f, app.enabledSound ? 1.f : 0.f));
    mixer().setParameter(seVolume, engine::lerpClamped(-40.f, 0.f, float(app.seVolume) / 5));
    mixer().setParameter(bgmVolume, engine::lerpClamped(-40.f, 2.f, float(app.bgmVolume) / 5));
    engine::Log::info("Sound Volume init:{},{}", app.seVolume, app.bgmVolume);
}

engine::Routine<engine::AudioClipPtr> SoundManager::fetchClip(std::string package, std::string name) {
    auto clip = std::make_shared<engine::AudioClipPtr>();
    Net::IConnector* connector = ManagerObject::connect.get();
    if (!connector) co_return nullptr;
    auto call = Events::GameCall::create("GetAudioClip", {package, name});
    // The callback holds its own share of the result, so it has a valid place to write even if
    // this routine has ended.
    call->add(*this, [clip](bool success, const engine::Value& data) {
        if (success) *clip = clipOf(data);
    });
    co_await connector->send(call);
    co_return *clip;
}

engine::RoutineHandle SoundManager::loadAssets() {
    return startRoutine(mload());
}

engine::Routine<> SoundManager::mload() {
    auto names = std::make_shared<std::vector<std::string>>();
    if (Net::IConnector* connector = ManagerObject::connect.get()) {
        auto call = Events::GameCall::create("GetAssetNames", {"audio/se"});
        call->add(*this, [names](bool success, const engine::Value& data) {
            // An answer without a list is taken as an empty package.
            if (const auto* list = data.tryAs<std::vector<std::string>>(); success && list) *names = *list;
        });
        co_await connector->send(call);
    }
    static const std::regex effect("audio/se/([a-z0-9]+)\\.wav$");
    for (const std::string& name : *names) {
        std::smatch match;
        if (!std::regex_search(name, match, effect)) continue;
        const std::string key = match[1];
        // Clips are fetched one after another. The key for "audio/se/se05.wav" is "se05", the form
        // playSe looks up; emplace leaves a shipped clip of the same name in place.
        if (engine::AudioClipPtr clip = co_await fetchClip("audio/se", key)) seclips_.emplace(key, std::move(clip));
    }
    updateInf();
}

void SoundManager::playSe(int id) {
    if (id <= 0) return;
    if (const auto found = seclips_.find(seName(id)); found != seclips_.end() && found->second)
        source(seSource).playOneShot(found->second);
}

void SoundManager::playBgm(int id, bool loop) {
    if (id <= 0) return;
    // Remembered even when ignored, so that music still loading for an earlier request does not start over it.
    wantedBgm_ = Request{id, loop};
    if (id == mbgmid_) return;
    const std::string name = bgmName(id);
    // A name stored with a null clip counts as known too: nothing is fetched, and the music now
    // playing goes on.
    if (bgmclips_.contains(name)) return startBgm(*wantedBgm_);
    if (!loading_.contains(name)) startRoutine(loadMusic(name));
}

void SoundManager::playJingle(int id) {
    // A jingle is dropped, not queued, while another plays or is still loading.
    if (id <= 0 || mjinmid_ > 0 || wantedJingle_ > 0) return;
    wantedJingle_ = id;
    const std::string name = bgmName(id);
    if (bgmclips_.contains(name)) return startJingle(id);
    if (!loading_.contains(name)) startRoutine(loadMusic(name));
}

// Clearing the wishes keeps a clip that is still loading from starting when it arrives. The
// ducking is left to update, which finds the jingle's source stopped and brings the music level
// back.
void SoundManager::stopBgm() {
    wantedBgm_.reset();
    wantedJingle_ = 0;
    if (mbgmid_ > 0) {
        mbgmid_ = 0;
        source(bgmSource).stop();
    }
    if (mjinmid_ > 0) {
        mjinmid_ = 0;
        source(jingleSource).stop();
    }
}

engine::Routine<> SoundManager::loadMusic(std::string name) {
    loading_.insert(name);
    engine::AudioClipPtr clip = co_await fetchClip("audio/bgm/" + name, name);
    // Stored even when null, and before the checks below, because the start methods take their
    // clip from this map.
    bgmclips_.emplace(name, std::move(clip));  // keeps what another load stored meanwhile
    loading_.erase(name);
    if (wantedBgm_ && bgmName(wantedBgm_->id) == name && wantedBgm_->id != mbgmid_) startBgm(*wantedBgm_);
    if (wantedJingle_ > 0 && bgmName(wantedJingle_) == name) startJingle(wantedJingle_);
}

void SoundManager::startBgm(const Request& request) {
    wantedBgm_.reset();
    const engine::AudioClipPtr& clip = bgmclips_[bgmName(request.id)];
    if (!clip) return;
    engine::AudioSource& bgm = source(bgmSource);
    bgm.stop();
    mbgmid_ = request.id;
    bgm.setClip(clip);
    bgm.setLoop(request.loop);
    bgm.play();
}

void SoundManager::startJingle(int id) {
    wantedJingle_ = 0;
    const engine::AudioClipPtr& clip = bgmclips_[bgmName(id)];
    if (!clip) return;
    engine::AudioSource& jingle = source(jingleSource);
    // Set only once a clip is known to exist; otherwise an undelivered jingle would block every
    // later one, as update clears the id only after a real start.
    mjinmid_ = id;
    jingle.setClip(clip);
    jingle.setLoop(false);
    jingle.play();
    mixer().transition({{normalPreset, 0.f}, {jinglePreset, 1.f}}, 1);
    ducked_ = true;
    jingleFrame_ = engine::Time::frame();
}

void SoundManager::update() {
    if (!ducked_ || engine::Time::frame() <= jingleFrame_ || source(jingleSource).isPlaying()) return;
    ducked_ = false;
    mjinmid_ = 0;
    mixer().transition({{normalPreset, 1.f}, {jinglePreset, 0.f}}, 2);
}

}  // namespace Rux2App::Lib::Sounds
