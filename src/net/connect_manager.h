#pragma once

#include <functional>
#include <string>

#include "engine/ports/device.h"
#include "frame/interfaces/town_event_handler.h"
#include "frame/model/corabo_info.h"
#include "frame/model/player.h"
#include "frame/view/sound_manager.h"
#include "frame/view/view_manager.h"
#include "net/api_executable.h"
#include "net/command.h"
#include "net/connect_manager_driver.h"
#include "net/reply.h"
#include "toy/data/sheets.h"
#include "toy/link/ble_connecter.h"

namespace Rux2App::Lib::Net {

/// The live game-server connector: one routine per command label, each written from the common steps below, and
/// split into files by topic.
class ConnectManager : public ConnectManagerDriver {
public:
    ConnectManager();

    /// The transport and the view service's covers; set when the services object wakes.
    void setApi(IApiExecutable* api) { iapi = api; }
    void setView(View::ViewManager* view) { viewm = view; }
    void setSound(Sounds::SoundManager* sound) { soundm = sound; }
    /// The toy link; set when the services object wakes.
    void setToyLink(IBLEConnecter* link) { mblecon = link; }

protected:
    // The common steps of a server routine.

    /// A cleared request of the command with the user id and login code.
    SendParam request(Command command) const;
    /// The fields that name another user to the server: id, type and toy key.
    static void addressUser(SendParam& param, const Model::User& user);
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
    /// Where scenes are changed and added: the view service, or whatever the registry holds.
    View::IViewer* viewer() const;
    /// Sends one usage event (command 63) and waits for it; the reply is not read.
    engine::Routine<> putinfolog(int ano);

    // Data from the asset packages.
    /// The computer-run users' sheet, or nothing when it is missing or unreadable.
    engine::Routine<std::optional<Entity_NpcList2>> npclist();
    /// A collaboration event's settings, or nothing (with a warning) when they are missing or unreadable.
    engine::Routine<std::optional<Model::CoraboInfo>> coraboinfo(int id, const char* warning);
    /// Computer-run user `id` (from 1) from its sheet row; null with a warning when the sheet has no such row.
    static Model::UserPtr npcuser(const Entity_NpcList2& sheet, int id);

    // Login and start-up.
    engine::Routine<> GetInit(Events::CallPtr call);
    engine::Routine<> InitUser(Events::CallPtr call);
    engine::Routine<> CheckRuxTimer(Events::CallPtr call);
    engine::Routine<> GetYzIdPass(Events::CallPtr call);
    /// One login; answers the call itself for the outcomes that end the start-up.
    engine::Routine<> logininit(Events::CallPtr call, int userId);

    // Home.
    engine::Routine<> GetHomeInfo(Events::CallPtr call);

    // Town entry and town information.
    engine::Routine<> EnterTown(Events::CallPtr call);
    engine::Routine<> ResetTown(Events::CallPtr call);
    engine::Routine<> UpdateTownInfo(Events::CallPtr call);
    engine::Routine<> EndTutorial(Events::CallPtr call);
    /// The arrivals of a cast list, in order.
    void setcastlist(const std::vector<Json>& castlist, std::vector<Model::TownActionData>& list) const;
    /// The user of one cast entry, stored in the action.
    void settownuser(const Json& entry, Model::TownActionData& action) const;
    /// Takes the town's root object from a call's first parameter.
    void setTownTarget(const Events::CallPtr& call);

    // The town poll and the town's own actions.
    engine::Routine<> ReadyTown(Events::CallPtr call);
    engine::Routine<> MoveTown(Events::CallPtr call);
    engine::Routine<> ExitTown(Events::CallPtr call);
    engine::Routine<> PutStamp(Events::CallPtr call);
    engine::Routine<> SendPropose(Events::CallPtr call);
    engine::Routine<> SendProposeRes(Events::CallPtr call);
    engine::Routine<> SendLike(Events::CallPtr call);
    engine::Routine<> ViewTownEvent(Events::CallPtr call);
    engine::Routine<> ViewTownProfile(Events::CallPtr call);
    /// Asks the server what happened in the town every 5 s, and tells the town.
    engine::Routine<> loopgettown();
    void stoptownloop();
    /// The player's stay has run out: the town hears that the player left, and the poll ends.
    void sendtimeout2town();
    /// A town action request (command 14) with its action code, data and other user.
    SendParam townAction(int action, std::string data, int other) const;
    /// One entry of the poll's cast list as an action; nothing when it is not for this player.
    std::optional<Model::TownActionData> readaction(const Json& entry) const;
    /// Starts the poll afresh.
    void starttownloop(const Events::CallPtr& call);

    // Party.
    engine::Routine<> GetRoomInfo(Events::CallPtr call);
    engine::Routine<> GetRoomResult(Events::CallPtr call);
    engine::Routine<> checkentry(Events::CallPtr call, int tutorial, std::vector<Model::AchieveData> achieves,
                                 int coraboId);
    engine::Routine<> checkresult(Events::CallPtr call);
    /// A party poll's detail: 1 and 2 answer the call and stop everything; others are faults. True to go on.
    bool partydetail(const Events::CallPtr& call, int command, int detail);

    // Friends.
    engine::Routine<> GetFriendInfo(Events::CallPtr call);
    engine::Routine<> SearchFriend(Events::CallPtr call);
    engine::Routine<> ApplyFriend(Events::CallPtr call);
    engine::Routine<> ReplyFriend(Events::CallPtr call);
    engine::Routine<> DeleteFriend(Events::CallPtr call);
    /// Friends (mode 0) or applications (mode 1) of a friends-list reply member.
    void createflist(int mode, const std::vector<Json>& entries, std::vector<Model::FriendPtr>* friends,
                     std::vector<Model::FriendData::ApplyUser>* applys) const;

    // Achievements, mini-games and treasure.
    engine::Routine<> GetAchieves(Events::CallPtr call);
    engine::Routine<> GetMinigameInfo(Events::CallPtr call);
    engine::Routine<> GetMinigameResult(Events::CallPtr call);
    engine::Routine<> SearchTreasure(Events::CallPtr call);
    /// Whether some achievement still has a step to earn.
    engine::Routine<bool> checkAchieveCount();

    // The toy.
    engine::Routine<> BLEGetToy(Events::CallPtr call);
    engine::Routine<> BLEGetChara(Events::CallPtr call);
    engine::Routine<> PassIn(Events::CallPtr call);
    engine::Routine<> BLEReturnToy(Events::CallPtr call);
    engine::Routine<> ResetToy(Events::CallPtr call);
    engine::Routine<> BLESendGift(Events::CallPtr call);
    engine::Routine<> BLEKekkon(Events::CallPtr call);
    /// The toy link, which every toy routine needs.
    IBLEConnecter& link() const;
    /// The answer code of a toy-link failure text.
    static int linkerror(const LinkAnswer& answer);
    /// The 54 × 72 picture of an avatar, from its part images.
    engine::Routine<engine::TexturePtr> createAvatarTexture(Model::NuvAvatar avatar);
    /// The 32 KiB toy image of a character, for a toy of that language flag.
    engine::Routine<engine::Bytes> createCharaData(int toyFlag, Model::NuvChara chara);

    // Presents, shop and rewards.
    engine::Routine<> GetPresents(Events::CallPtr call);
    engine::Routine<> GetShopInfo(Events::CallPtr call);
    engine::Routine<> BuyShopItem(Events::CallPtr call);
    engine::Routine<> GetEventReward(Events::CallPtr call);
    /// An item of a server's list: its code and version, and its name from its data record.
    engine::Routine<Model::ItemData> getitem(int id, std::string code);
    /// The profile picture template of an event's town user; null when the package has none.
    engine::Routine<engine::Value> getprofileimage(int uid);

    // Settings.
    engine::Routine<> SetAvatar(Events::CallPtr call);
    engine::Routine<> SetBPlace(Events::CallPtr call);
    engine::Routine<> SetPapaMama(Events::CallPtr call);
    engine::Routine<> SetSoundVolume(Events::CallPtr call);
    /// Saves the avatar and birthplace together; gives the achievements newly earned.
    engine::Routine<std::vector<Model::AchieveData>> saveprofile(Model::NuvAvatarPtr avatar, int bplace);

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
    /// Fills another user's profile from a reply's texts; an avatar or birthplace that does not read gives the
    /// default avatar and birthplace 0, with a warning.
    static void initprofile(Model::User& user, const std::string& ucode, const std::string& uplace,
                            const std::string& avastr, int ulang, const std::vector<int>& likes);

    IApiExecutable* iapi = nullptr;
    View::ViewManager* viewm = nullptr;
    Sounds::SoundManager* soundm = nullptr;
    IBLEConnecter* mblecon = nullptr;
    /// The news and event page addresses of the last login.
    std::string mihtml, meihtml;
    /// Set by a login whose reply asks for a second one.
    bool mvflag = false;
    /// The running town poll.
    engine::RoutineHandle mlooptown;

private:
    /// How a reply is logged: cut short while debugging, or whole to the debug sink.
    enum class ReplyLog { Debugging, DebugSink };
    engine::Routine<Reply> transact(SendParam param, bool byReply, ReplyLog log = ReplyLog::Debugging);
};

}  // namespace Rux2App::Lib::Net
