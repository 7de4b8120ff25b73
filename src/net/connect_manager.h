#pragma once

#include <functional>
#include <string>

#include "frame/model/player.h"
#include "frame/view/view_manager.h"
#include "net/api_executable.h"
#include "net/command.h"
#include "net/connect_manager_driver.h"
#include "net/reply.h"

namespace Rux2App::Lib::Net {

/// The live game-server connector: one routine per command label, each written from the common steps below, and
/// split into files by topic.
class ConnectManager : public ConnectManagerDriver {
public:
    ConnectManager();

    /// The transport and the view service's covers; set when the services object wakes.
    void setApi(IApiExecutable* api) { iapi = api; }
    void setView(View::ViewManager* view) { viewm = view; }
    /// The pass-code countdown: whether it shows and has run out, and stopping and hiding it.
    void setRuxTimer(std::function<bool()> expired, std::function<void()> hide) {
        ruxTimerExpired = std::move(expired);
        hideRuxTimer = std::move(hide);
    }

protected:
    // The common steps of a server routine.

    /// The player, who exists from the login on; a routine that needs one before is a fault.
    static Model::Player& me();

    /// A cleared request of the command with the user id and login code.
    SendParam request(Command command) const;
    /// Sends the request and reads the reply as a map; a failed exchange, a body that is no reply, and a refusal
    /// (by the reply's own command number) all throw the fault that ends the routine.
    engine::Routine<Reply> exchange(SendParam param);
    /// The same for a reply read as a typed record: a refusal reports the command that was sent.
    engine::Routine<Reply> exchangeRecord(SendParam param);
    /// The small busy overlay, and the full cover for routines that end in a scene change.
    engine::Routine<> showBusy();
    engine::Routine<> hideBusy();
    engine::Routine<> showCover();
    void hideBusyNow() override;

    // Login and start-up.
    engine::Routine<> GetInit(Events::CallPtr call);
    engine::Routine<> InitUser(Events::CallPtr call);
    engine::Routine<> CheckRuxTimer(Events::CallPtr call);
    engine::Routine<> GetYzIdPass(Events::CallPtr call);
    /// One login; answers the call itself for the outcomes that end the start-up.
    engine::Routine<> logininit(Events::CallPtr call, int userId);

    // Home.
    engine::Routine<> GetHomeInfo(Events::CallPtr call);

    // Saving the player's characters.
    /// Sends the player's characters under that user type, then reloads the player's profile values.
    engine::Routine<> savecharadata(Model::UserType type);
    /// Drops the player's toy (or only its characters, for a guest or account user) and saves.
    engine::Routine<> resetcharadata();
    engine::Routine<> SaveRandomChara(Events::CallPtr call);

    // Profile book, family trees and album.
    engine::Routine<> GetProfiles(Events::CallPtr call);
    engine::Routine<> ExchangeProfile(Events::CallPtr call);
    engine::Routine<> DeleteProfile(Events::CallPtr call);
    engine::Routine<> GetFamilyTree(Events::CallPtr call);
    engine::Routine<> MoveProfile(Events::CallPtr call);
    /// Reloads the player's profile book.
    engine::Routine<> setprofilebooks();
    /// Reloads a user's family tree (the player's when null), ending with the row of its current characters.
    engine::Routine<> setfamilytree(Model::UserPtr user);
    static void setnownuvftree(Model::User& user);
    /// Reloads the player's growth album.
    engine::Routine<> getcharaalbum();

    // Rewards and achievements.
    /// An item's data record in the toy's format, from its item package.
    engine::Routine<engine::TextAssetPtr> getitemtext(Model::ItemData item);
    /// The reward a server's reward code names.
    engine::Routine<Model::RewardData> getrewarddata(std::string code);
    /// The newly earned achievements of a reply's "AchievementRewardList".
    engine::Routine<std::vector<Model::AchieveData>> createAchieveRewardList(std::vector<Json> entries);

    // The character loader.
    /// Fills another user's characters from a reply's character text; a text that does not decode gives the fixed
    /// fallback record.
    void uinitchara(const std::string& toykey, const std::string& chastr, int ulang, Model::User& user) const;

    IApiExecutable* iapi = nullptr;
    View::ViewManager* viewm = nullptr;
    /// The pass-code countdown: whether it shows and has run out, and hiding it. Set by the services object.
    std::function<bool()> ruxTimerExpired;
    std::function<void()> hideRuxTimer;
    /// The news and event page addresses of the last login.
    std::string mihtml, meihtml;
    /// Set by a login whose reply asks for a second one.
    bool mvflag = false;

private:
    engine::Routine<Reply> transact(SendParam param, bool byReply);
};

}  // namespace Rux2App::Lib::Net
