#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "frame/interfaces/sound_player.h"

namespace engine {
class AudioSource;
class Mixer;
}  // namespace engine

namespace Rux2App::Lib::Sounds {

/// The sound service: effects, one piece of music at a time, and jingles that play once over the music while it is
/// turned down, all by id. It applies the user's switch and levels to the mixer. Effects are loaded at start-up,
/// music and jingles on first use.
class SoundManager final : public engine::Component, public ISoundPlayer {
public:
    // The mixer's volume parameters, in decibels.
    static constexpr const char* masterVolume = "MasterVolume";
    static constexpr const char* seVolume = "SeVolume";
    static constexpr const char* bgmVolume = "BgmVolume";
    /// Turns the music down while a jingle plays, moved by the two presets below.
    static constexpr const char* ducking = "Ducking";
    static constexpr const char* normalPreset = "SoundManager.normal";
    static constexpr const char* jinglePreset = "SoundManager.jingle";
    // The sources.
    static constexpr const char* seSource = "se";
    static constexpr const char* bgmSource = "bgm";
    static constexpr const char* jingleSource = "jingle";

    /// The clips that ship with the app, found by their names ("se11", "bgm01"), so that the title can sound before
    /// any package has loaded.
    std::vector<engine::AudioClipPtr> prisetSe;
    std::vector<engine::AudioClipPtr> prisetBgm;

    /// "se05" for 5: at least two digits.
    static std::string seName(int id);
    static std::string bgmName(int id);

    /// Forgets the clips loaded so far and keeps the shipped ones; applies the volumes.
    void init();
    /// Applies the switch and levels of the app's state to the mixer.
    void updateInf();
    /// Loads every effect clip of the effect package; the start-up waits for it.
    engine::RoutineHandle loadAssets();
    engine::Routine<> mload();

    void playSe(int id) override;
    void playJingle(int id) override;
    void playBgm(int id, bool loop) override;
    void stopBgm() override;

    /// The music playing, 0 for none.
    int bgmId() const { return mbgmid_; }
    int jingleId() const { return mjinmid_; }

protected:
    void awake() override;
    void update() override;

private:
    struct Request {
        int id;
        bool loop;
    };

    engine::Mixer& mixer() const;
    engine::AudioSource& source(const char* name) const;
    /// Asks the connector for one clip; null when it has none.
    engine::Routine<engine::AudioClipPtr> fetchClip(std::string package, std::string name);
    /// Loads a music or jingle clip that is not known yet, then starts what is still wanted of it.
    engine::Routine<> loadMusic(std::string name);
    void startBgm(const Request& request);
    void startJingle(int id);

    int mbgmid_ = 0;
    int mjinmid_ = 0;
    std::map<std::string, engine::AudioClipPtr> seclips_;
    /// A name stored with a null clip was asked for and not delivered; it is not asked for again.
    std::map<std::string, engine::AudioClipPtr> bgmclips_;
    /// The music and the jingle last asked for and not yet started, so that a clip arriving late starts only if it
    /// is still wanted.
    std::optional<Request> wantedBgm_;
    int wantedJingle_ = 0;
    std::set<std::string> loading_;
    /// The music is turned down for a jingle that started in this frame; its end is watched from the next one.
    bool ducked_ = false;
    std::int64_t jingleFrame_ = 0;
};

}  // namespace Rux2App::Lib::Sounds
