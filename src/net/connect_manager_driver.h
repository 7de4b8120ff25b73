#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "frame/interfaces/connector.h"
#include "frame/interfaces/town_event_handler.h"
#include "frame/model/player.h"
#include "frame/model/records.h"
#include "frame/model/user_json.h"
#include "net/resource_manager.h"
#include "toy/link/toy_turn.h"

namespace Rux2App::Lib::Net {

/// The dispatcher: a label starts the routine of that name, the most derived layer's first. Its own label routines
/// answer from fixture data after a short wait, with no server, transport, toy or location service: the live
/// connector replaces all but a few of them, and used on its own it is the offline connector of the test scenes.
class ConnectManagerDriver : public ResourceManager, public IConnector {
public:
    /// The alphabet of user codes.
    static constexpr const char* inputCodeText = "234678ABCEHKLMNRTVWXYZ";
    /// The alphabet of pass codes: full-width digits and capitals without I and O, then kana.
    static constexpr const char* inputPassText =
        "２３４５６７８９ＡＢＣＤＥＦＧＨＪＫＬＭＮＰＱＲＳＴＵＶＷＸＹＺあいうえおかきくけこさしすせそたちつてとなにぬ"
        "ねのはひ"
        "ふほまみむめもやゆよらるれろわをんアイウエオカキクケコサスセタチテトナニヌネノハヒフホマミムメモヤユヨラルレロ"
        "ワヲ"
        "ガギグゲゴザズゼダドバビ";

    ConnectManagerDriver();

    /// Starts the label's routine, which runs to its first wait before this returns; a label without a routine is
    /// answered with failure one frame later.
    engine::RoutineHandle send(Events::CallPtr call) override;

    /// The toy user that stands in for a toy record that does not decode: one egg, nothing else.
    static Model::ToyUserJson testtujson();
    /// The saved characters that stand in for a record that does not decode.
    static Model::SaveCharaJson testscjson();

    /// Writes the stored toy list to the settings and saves them.
    void savetoy();
    /// 1 when a stored toy has this address; else 0 while fewer than 3 toys are stored, 2 when 3 are.
    static int checksametoy(const std::string& uuid);
    /// How many toys may be stored.
    static constexpr int maxToys = 3;
    /// The answer code of a toy routine asked for while another is still at work with the toy.
    static constexpr int toyBusy = 3;

    /// The pass-code countdown: starting it with its seconds, whether it shows and has run out, and hiding it. Set
    /// by the services object; without it a pass code runs no countdown.
    void setRuxTimer(std::function<void(int)> start, std::function<bool()> expired, std::function<void()> hide) {
        startRuxTimer = std::move(start);
        ruxTimerExpired = std::move(expired);
        hideRuxTimer = std::move(hide);
    }

protected:
    /// Makes `label` run the member routine `routine` of the derived layer `T`.
    template <class T>
    void serve(const std::string& label, engine::Routine<> (T::*routine)(Events::CallPtr)) {
        T* self = static_cast<T*>(this);
        ResourceManager::serve(label, [self, routine](Events::CallPtr call) { return (self->*routine)(call); });
    }

    engine::Routine<> DeleteToy(Events::CallPtr call);
    engine::Routine<> GetEventFlag(Events::CallPtr call);
    engine::Routine<> GetUser(Events::CallPtr call);
    engine::Routine<> ViewTownTalk(Events::CallPtr call);
    engine::Routine<> SetAvatarParts(Events::CallPtr call);
    engine::Routine<> GetPropose(Events::CallPtr call);

    /// The player, who exists from the login on; a routine that needs one before is a fault.
    static Model::Player& me();
    /// A user handed in a call, whichever kind of user it is; a fault when it is none.
    static Model::UserPtr userOf(const engine::Value& value);
    /// Sends a town event to every handler on the town's root object.
    void toTown(const std::function<void(Events::ITownEventHandler&)>& event) const;

    /// The open town's root object, to which town events go; empty while no town is open.
    engine::Handle<engine::Node> mTownEventTarget;
    /// The pass-code countdown: started with its seconds by a pass code, stopped by a toy or a reset.
    std::function<void(int)> startRuxTimer;
    /// The pass-code countdown: whether it shows and has run out, and hiding it.
    std::function<bool()> ruxTimerExpired;
    std::function<void()> hideRuxTimer;
    /// Held through the whole of each toy routine (a link, a pass code, a return home, a reset, a deletion, a gift, a
    /// marriage): they share the toy's one connection, the player's link and the stored toys, so one left running by
    /// a scene that has gone ends on its own before the next may start.
    bool mtoybusy = false;
    /// The toy for a toy routine; nothing while another routine holds it.
    engine::Routine<std::optional<BLE::ToyTurn>> toyturn();

private:
    // The offline answers, by topic (offline_*.cpp).
    void serveOffline();

    engine::Routine<> EnterTown(Events::CallPtr call);
    engine::Routine<> MoveTown(Events::CallPtr call);
    engine::Routine<> ExitTown(Events::CallPtr call);
    engine::Routine<> UpdateTownInfo(Events::CallPtr call);
    engine::Routine<> EndTutorial(Events::CallPtr call);
    engine::Routine<> PutStamp(Events::CallPtr call);
    engine::Routine<> SendLike(Events::CallPtr call);
    engine::Routine<> SendPropose(Events::CallPtr call);
    engine::Routine<> SendProposeRes(Events::CallPtr call);
    engine::Routine<> ViewTownEvent(Events::CallPtr call);
    engine::Routine<> ViewTownProfile(Events::CallPtr call);
    /// Stands in for the server's town actions while a test town is open: one made-up pass every 27 s.
    engine::Routine<> testloopgettown();
    void stoptestloops();

    engine::Routine<> PassIn(Events::CallPtr call);
    engine::Routine<> CheckRuxTimer(Events::CallPtr call);
    engine::Routine<> BLEGetToy(Events::CallPtr call);
    engine::Routine<> BLEGetChara(Events::CallPtr call);
    engine::Routine<> BLEReturnToy(Events::CallPtr call);
    engine::Routine<> ResetToy(Events::CallPtr call);
    engine::Routine<> BLEKekkon(Events::CallPtr call);
    engine::Routine<> BLESendGift(Events::CallPtr call);
    engine::Routine<> SaveRandomChara(Events::CallPtr call);

    engine::Routine<> GetRoomInfo(Events::CallPtr call);
    engine::Routine<> GetRoomResult(Events::CallPtr call);

    engine::Routine<> GetHomeInfo(Events::CallPtr call);
    engine::Routine<> GetYzIdPass(Events::CallPtr call);
    engine::Routine<> GetAchieves(Events::CallPtr call);
    engine::Routine<> SearchTreasure(Events::CallPtr call);
    engine::Routine<> GetEventReward(Events::CallPtr call);
    engine::Routine<> GetMinigameInfo(Events::CallPtr call);
    engine::Routine<> GetMinigameResult(Events::CallPtr call);
    engine::Routine<> GetPresents(Events::CallPtr call);
    engine::Routine<> GetShopInfo(Events::CallPtr call);
    engine::Routine<> BuyShopItem(Events::CallPtr call);
    engine::Routine<> SetBPlace(Events::CallPtr call);
    engine::Routine<> SetAvatar(Events::CallPtr call);
    engine::Routine<> SetPapaMama(Events::CallPtr call);
    engine::Routine<> SetSoundVolume(Events::CallPtr call);

    engine::Routine<> GetFriendInfo(Events::CallPtr call);
    engine::Routine<> SearchFriend(Events::CallPtr call);
    engine::Routine<> ReplyFriend(Events::CallPtr call);
    engine::Routine<> ApplyFriend(Events::CallPtr call);
    engine::Routine<> DeleteFriend(Events::CallPtr call);
    engine::Routine<> GetFamilyTree(Events::CallPtr call);
    engine::Routine<> ExchangeProfile(Events::CallPtr call);
    engine::Routine<> UpdateProfile(Events::CallPtr call);
    engine::Routine<> DeleteProfile(Events::CallPtr call);
    engine::Routine<> GetProfiles(Events::CallPtr call);

    /// The fake town polls that run, one for each town entry since the last exit.
    std::vector<engine::RoutineHandle> mtestloops;
};

}  // namespace Rux2App::Lib::Net
