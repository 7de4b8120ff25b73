#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/package.h"
#include "engine/draw/sprite.h"
#include "frame/model/characters.h"
#include "frame/model/pet.h"

/// The plain records that the connector hands to the scenes and the scenes hand back. They share the users,
/// characters, lists and packages they hold, and never copy them.
namespace Rux2App::Lib::Model {

class User;
class Friend;
using UserPtr = std::shared_ptr<User>;
using FriendPtr = std::shared_ptr<Friend>;

/// What a reward gives; 0 means no reward.
enum class RewardKind { ITEM = 1, NUVLI_PT = 2, EVENT_PT = 3 };

// ---- Rewards, items and shop.

struct ItemData {
    int id = 0;           ///< The present's record id; 0 for shop offers.
    std::string code;     ///< Item code and asset name; its first four characters name the item's package.
    std::string version;  ///< Those four characters.
    int kind = 0;
    std::string title;  ///< The name read from the item's data file.
    std::string desc;
};

struct RewardData {
    RewardKind kind{};  ///< 0: no reward.
    int point = 0;
    ItemData item;
};

struct AchieveData {
    int aid = 0;
    int akind = 0;
    std::string atitle;
    engine::SpritePtr aicon;
    int count = 0;
    std::string startTime;  ///< The period in which it can be earned.
    std::string endTime;
    RewardData reward;
    bool completed = false;
    bool lastFlag = false;
};

struct PresentData {
    std::vector<ItemData> items;
    int gpt = 0;  ///< The point balance.
};

struct ShopItem {
    int sid = 0;
    ItemData item;
    int price = 0;
    int stock = 0;
};

struct ShopInfoData {
    int shopid = 0;
    std::vector<ShopItem> itemlist;
    engine::PackagePtr assetbundle;
};

struct TreasureData {
    std::string title;
    RewardData reward;
};

struct SearchTreasureData {
    std::vector<TreasureData> treasures;
    std::vector<AchieveData> achieves;
};

// ---- Home and town.

struct HomeInfoData {
    bool eventflag = false;
    std::string infoHtml;
    std::string eventInfoHtml;
    std::vector<AchieveData> achieves;
    bool tutorialFlag = false;
};

struct EventUserData {
    UserPtr user;
    int spot = 0;
    int eventid = 0;
    std::string eventtitle;
    int rewardid = 0;
};

struct TownInfoData {
    int seasonId = 0, seasonTownId = 0, seasonGameId = 0;
    std::vector<int> eventIds;
    int eventPartyId = 0, eventShopId = 0, shopId = 0;
    bool gameFlag = false, partyFlag = false, shopFlag = false, townFlag = false;
    std::string partyAbKey, partyAssetKey, infoHtml, eventInfoHtml;
    engine::PackagePtr ab_season;
    engine::PackagePtr ab_month;
    std::vector<engine::PackagePtr> ab_eventlist;
    std::vector<EventUserData> eventUserList;
    std::vector<UserPtr> npcusers;
    bool tutorialFlag = false;
};

/// The season and events of the moment, as the offline connector tells them.
struct EventFlagData {
    int seasonId = 0, seasonTownId = 0, seasonGameId = 0;
    std::vector<int> eventIds;
    std::vector<int> miniGameIds;
};

/// One action of the town poll.
struct TownActionData {
    std::string castId;  ///< "c" and the acting user's id.
    int actionId = 0;    ///< 1 arrived, 2 left, 3 stamp, 4 proposal, 5 friend arrived, 6 like.
    std::any data;       ///< The `User`, `StampData` or `ProposeData`; nothing for 2 and 6.
};

struct LikeRankingData {
    int rank = 0;
    int userid = 0;
    int like = 0;
};

/// A proposal or its answer. Sent to other phones as an object stream: names and order are binding.
struct ProposeData {
    int pid = 0;  ///< 0 when sent.
    int fromuid = 0;
    int fromcindex = 0;  ///< 0 first character, 1 twin.
    int touid = 0;
    int tocindex = 0;
    int result = 0;  ///< 0 none yet, 1 yes, 2 no.

    bool operator==(const ProposeData&) const = default;
};

/// A stamp put up in the town. Sent to other phones as an object stream: names and order are binding.
struct StampData {
    int sId = 0;   ///< The stamp picture.
    int time = 0;  ///< 0 in every stamp we put.
    int area = 0;

    bool operator==(const StampData&) const = default;
};

// ---- Party.

struct PartyMember {
    PartyMember() = default;
    PartyMember(UserPtr user, int index, int sex, bool canMarried, std::string toyKey)
        : user(std::move(user)), ch_sex(sex), index(index), canMarried(canMarried), toyKey(std::move(toyKey)) {}

    UserPtr user;
    int ch_sex = 0;
    int index = 0;  ///< 0 first character, 1 twin.
    bool canMarried = false;
    std::string toyKey;
};

struct PartyData {
    int roomId = 0;
    bool coraboFlag = false;
    int coraboCharaIndex = 0;
    int tutorialStepId = 0;
    int tutorialCharaIndex = 0;
    int playerIndex = 0;
    std::vector<PartyMember> members;  ///< 0 to 3 male, 4 to 7 female.
    std::vector<AchieveData> achieves;
};

struct AskData {
    int askIndex = 0;
    int askUid = 0;
    int result = 2;  ///< 1 yes, 0 no, 2 not answered.
};

struct PartyResultData {
    struct AnsData {
        AnsData() = default;
        AnsData(int firstIndex, int targetIndex, std::vector<int> rivalIndexs, int successIndex)
            : firstIndex(firstIndex),
              targetIndex(targetIndex),
              rivalIndexs(std::move(rivalIndexs)),
              successIndex(successIndex) {}

        int firstIndex = 0;
        int targetIndex = 0;
        std::vector<int> rivalIndexs;
        int successIndex = -1;  ///< -1: won by nobody.
    };

    std::vector<std::vector<int>> fixs;
    std::vector<std::vector<int>> loves;
    int roomId = 0;
    std::vector<PartyMember> members;
    std::vector<AchieveData> achieves;
    std::vector<AnsData> ansList;
};

// ---- Friends and profiles.

struct FriendData {
    struct ApplyUser {
        int aid = 0;
        UserPtr user;
        std::string aDate;
    };
    std::vector<FriendPtr> appfriends;
    std::vector<FriendPtr> toyfriends;
    std::vector<ApplyUser> applys;
    std::vector<AchieveData> achieves;
};

struct ProfileBookData {
    ProfileBookData() = default;
    /// A test entry: a user of that id with the default avatar and a character `cid`.
    ProfileBookData(int id, int cid);

    int id = 0;
    UserPtr user;
};

struct AlbumData {
    NuvCharaPtr chara1;
    NuvCharaPtr chara2;
};

// ---- Mini-games.

struct MinigameData {
    int mid = 0;
    int rewardId = 0;
    std::string title;
    int eventId = 0;
    std::vector<NuvCharaPtr> charaList;
    std::vector<UserPtr> eventUserList;
    engine::PackagePtr assetBundle;
};

struct MinigameResultData {
    int mid = 0, score = 0, highscore = 0, seasonId = 0, eventId = 0, clearNum = 0;
    bool rewardFlag = false;
    RewardData reward;
    int point = 0, eventPoint = 0;
    std::vector<AchieveData> achieves;
    bool ndAchieveFlag = false;
};

// ---- Avatar resources.

struct AvatarInfoData {
    std::map<std::string, engine::SpritePtr> thumbs;
    std::vector<std::vector<std::vector<int>>> idlist;  ///< By sex (female first), then part group.
};

struct AvatarResourceData {
    std::map<std::string, engine::SpritePtr> parts;
    std::vector<std::vector<std::vector<int>>> idlist;
    std::vector<std::vector<int>> tlevels;  ///< Per sex, the layering level of each tops id.
    std::vector<std::vector<int>> blevels;  ///< The same of each bottoms id.
};

// ---- Toy link and saved characters.

struct PeripheralJson {
    std::string uuid;   ///< The toy's Bluetooth address.
    std::string title;  ///< Its device name.
};

/// A user's characters as saved on the server when no toy is linked. Sent to other phones as an object stream:
/// names and order are binding.
struct SaveCharaJson {
    bool enabledChara1 = false;
    bool enabledChara2 = false;
    bool enabledPet = false;
    CharaJson chara1;
    CharaJson chara2;
    PetJson pet;
    NullableText nickname;

    bool operator==(const SaveCharaJson&) const = default;
};

}  // namespace Rux2App::Lib::Model
