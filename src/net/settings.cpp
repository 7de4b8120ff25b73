// The player's profile settings on the server, the parental flags, and the sound settings kept on the phone.
#include "engine/engine.h"
#include "frame/manager_object.h"
#include "net/connect_manager.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

// The highest birthplace code accepted; the refusal text in SetBPlace spells out the same range,
// so the two must change together.
constexpr int lastBirthplace = 200;

}  // namespace

// Avatar and birthplace go out together, so a caller that changes one passes the current value of
// the other. The player record is written after the exchange: if that throws, the assignments
// below do not run. The avatar must not be null, since its text form is sent.
Routine<std::vector<AchieveData>> ConnectManager::saveprofile(NuvAvatarPtr avatar, int bplace) {
    SendParam param = request(Command::SaveProfile);
    param.b = bplace;
    param.a = avatar->GetString();
    const Reply reply = co_await exchange(param);
    Player& player = me();
    player.bplace = bplace;
    player.avatar = std::move(avatar);
    std::vector<AchieveData> achieves;
    // A reply without an achievement object is normal and gives an empty list.
    if (isObjectFJ(reply.json(), "AchievementRewardList"))
        achieves = co_await createAchieveRewardList(reply.list("AchievementRewardList"));
    co_return achieves;
}

Routine<> ConnectManager::SetAvatar(Events::CallPtr call) {
    co_await showBusy();
    // A wrong number of parameters and a null avatar end in the same refusal, before anything is
    // sent.
    const NuvAvatarPtr avatar = call->parameter().size() == 1 ? call->parameter()[0].valueOr<NuvAvatarPtr>() : nullptr;
    if (!avatar) {
        call->answer(false, "failed parameter. format:[NuvAvatar]");
        co_return co_await hideBusy();
    }
    call->answer(true, co_await saveprofile(avatar, me().bplace));
    co_await hideBusy();
}

Routine<> ConnectManager::SetBPlace(Events::CallPtr call) {
    co_await showBusy();
    // A missing parameter becomes -1, which fails the range check below, so one refusal serves
    // both cases. Codes 0 and 200 are accepted, 201 is not.
    const int code = call->parameter().size() == 1 ? call->parameter()[0].valueOr<int>(-1) : -1;
    if (code < 0 || code > lastBirthplace) {
        call->answer(false, "failed parameter. format:[0-200]");
        co_return co_await hideBusy();
    }
    Player& player = me();
    // saveprofile calls into the avatar, so a player without one gets a default avatar first.
    if (!player.avatar) player.avatar = std::make_shared<NuvAvatar>();
    call->answer(true, co_await saveprofile(player.avatar, code));
    co_await hideBusy();
}

Routine<> ConnectManager::SetPapaMama(Events::CallPtr call) {
    const Values& parameter = call->parameter();
    // Checked before the busy overlay goes up, so this exit has none to lower.
    if (parameter.size() != 3) co_return call->answer(false, "failed parameter. format:[int,int,int].");
    const int pe = parameter[0].as<int>(), pf = parameter[1].as<int>(), ps = parameter[2].as<int>();
    co_await showBusy();
    SendParam param = request(Command::SetParentFlags);
    // The server keeps what is forbidden; the login reads it back the same way.
    param.e = pe == 0 ? 1 : 0;
    // Each flag is turned round on the way out: parameters 1, 0, 1 send e = 0, f = 1, s = 0.
    param.f = pf == 0 ? 1 : 0;
    param.s = ps == 0 ? 1 : 0;
    co_await exchangeRecord(param);
    // The local flags follow only after the exchange has returned, so a refused change does not
    // show up in the app.
    AppData& app = ManagerObject::app;
    app.enabledSearchTarget = pe == 1;
    app.enabledViewSearchFriend = pf == 1;
    app.enabledStampArea = ps;
    call->answer(true, std::vector<int>{pe, pf, ps});
    co_await hideBusy();
}

// The values go to the shared app data first, then to the stored settings, and last the sound
// manager is told to update. That order matters to whatever reads the app data during the update.
Routine<> ConnectManager::SetSoundVolume(Events::CallPtr call) {
    co_await nextFrame();
    AppData& app = ManagerObject::app;
    app.enabledSound = call->parameter()[0].as<bool>();
    app.seVolume = call->parameter()[1].as<int>();
    app.bgmVolume = call->parameter()[2].as<int>();
    SettingsStore& settings = engine().platform().settings;
    // The switch is stored as the number 1 or 0.
    settings.setInt("MasterVolume", app.enabledSound ? 1 : 0);
    settings.setInt("SeVolume", app.seVolume);
    settings.setInt("BgmVolume", app.bgmVolume);
    settings.save();
    // There may be no sound manager; the settings are stored all the same.
    if (soundm) soundm->updateInf();
    call->answer(true, app);
}

}  // namespace Rux2App::Lib::Net
