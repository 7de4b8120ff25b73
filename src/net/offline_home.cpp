// The offline connector's home, friends, profiles, rewards, games, shop and settings: fixed answers that change the
// player in memory only and never store a setting.
#include "engine/core/log.h"
#include "frame/manager_object.h"
#include "frame/model/avatar.h"
#include "net/connect_manager_driver.h"
#include "net/offline_fixtures.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

// No separator is put in between, so `below` has to start with its own slash, as
// "/minigame1/season1" does.
std::string scenes(std::string_view below) {
    return std::string(ResourceManager::folder(FL_INDEX::SCENES)) + std::string(below);
}

/// The player's profile book, made empty when there is none yet.
std::vector<ProfileBookData>& book(Player& player) {
    // An absent book and an empty one are different states here: bookAsIs answers the first with
    // an empty Value. Calling this helper turns absent into empty for good. The returned reference
    // is the player's own list, so what is pushed through it stays with the player.
    if (!player.profiles) player.profiles.emplace();
    return *player.profiles;
}

/// The book as it stands, absent when there is none.
Value bookAsIs(const Player& player) {
    // Reading the book this way never creates one, unlike book(), so a player without profiles
    // still has none afterwards.
    return player.profiles ? Value(*player.profiles) : Value();
}

}  // namespace

// Binds each request name to the member routine that answers it; the routines themselves are
// spread over the offline sources for home, party, town and toy. A new offline request needs both
// its routine and a line here. testloopgettown has no line because it takes no call: EnterTown
// starts it directly.
void ConnectManagerDriver::serveOffline() {
    using D = ConnectManagerDriver;
    serve("EnterTown", &D::EnterTown);
    serve("MoveTown", &D::MoveTown);
    serve("ExitTown", &D::ExitTown);
    serve("UpdateTownInfo", &D::UpdateTownInfo);
    serve("EndTutorial", &D::EndTutorial);
    serve("PutStamp", &D::PutStamp);
    serve("SendLike", &D::SendLike);
    serve("SendPropose", &D::SendPropose);
    serve("SendProposeRes", &D::SendProposeRes);
    serve("ViewTownEvent", &D::ViewTownEvent);
    serve("ViewTownProfile", &D::ViewTownProfile);
    serve("PassIn", &D::PassIn);
    serve("CheckRuxTimer", &D::CheckRuxTimer);
    serve("BLEGetToy", &D::BLEGetToy);
    serve("BLEGetChara", &D::BLEGetChara);
    serve("BLEReturnToy", &D::BLEReturnToy);
    serve("ResetToy", &D::ResetToy);
    serve("BLEKekkon", &D::BLEKekkon);
    serve("BLESendGift", &D::BLESendGift);
    serve("SaveRandomChara", &D::SaveRandomChara);
    serve("GetRoomInfo", &D::GetRoomInfo);
    serve("GetRoomResult", &D::GetRoomResult);
    serve("GetHomeInfo", &D::GetHomeInfo);
    serve("GetYzIdPass", &D::GetYzIdPass);
    serve("GetAchieves", &D::GetAchieves);
    serve("SearchTreasure", &D::SearchTreasure);
    serve("GetEventReward", &D::GetEventReward);
    serve("GetMinigameInfo", &D::GetMinigameInfo);
    serve("GetMinigameResult", &D::GetMinigameResult);
    serve("GetPresents", &D::GetPresents);
    serve("GetShopInfo", &D::GetShopInfo);
    serve("BuyShopItem", &D::BuyShopItem);
    serve("SetBPlace", &D::SetBPlace);
    serve("SetAvatar", &D::SetAvatar);
    serve("SetPapaMama", &D::SetPapaMama);
    serve("SetSoundVolume", &D::SetSoundVolume);
    serve("GetFriendInfo", &D::GetFriendInfo);
    serve("SearchFriend", &D::SearchFriend);
    serve("ReplyFriend", &D::ReplyFriend);
    serve("ApplyFriend", &D::ApplyFriend);
    serve("DeleteFriend", &D::DeleteFriend);
    serve("GetFamilyTree", &D::GetFamilyTree);
    serve("ExchangeProfile", &D::ExchangeProfile);
    serve("UpdateProfile", &D::UpdateProfile);
    serve("DeleteProfile", &D::DeleteProfile);
    serve("GetProfiles", &D::GetProfiles);
}

Routine<> ConnectManagerDriver::GetHomeInfo(Events::CallPtr call) {
    // The answer comes no sooner than the next frame, so a caller can't count on having it when
    // its request returns. The other routines here also wait a frame or longer before they answer.
    co_await nextFrame();
    // Nothing records that the home was visited or that an achievement was handed out, so each
    // request brings the same flags and the same two achievements again.
    call->answer(true, HomeInfoData{.eventflag = true,
                                    .infoHtml = "info",
                                    .eventInfoHtml = "eventinfo",
                                    .achieves = {offline::achieve1(), offline::achieve2()},
                                    .tutorialFlag = false});
}

Routine<> ConnectManagerDriver::GetYzIdPass(Events::CallPtr call) {
    co_await seconds(1.0f);
    call->answer(true, std::string("kqzwxr"));
}

Routine<> ConnectManagerDriver::GetAchieves(Events::CallPtr call) {
    co_await nextFrame();
    // One achievement still travels as a list. SetBPlace and SetAvatar answer with the same type,
    // left empty, so a caller can handle all three answers alike.
    call->answer(true, std::vector<AchieveData>{offline::achieve3()});
}

Routine<> ConnectManagerDriver::SearchTreasure(Events::CallPtr call) {
    co_await nextFrame();
    SearchTreasureData found;
    // Two places give an item and the third gives points, so both kinds of reward turn up in one
    // search. The parameters are not read: the list is the same wherever the player looks.
    found.treasures = {{.title = "Test park", .reward = offline::itemReward("nv18_as16058_1")},
                       {.title = "Test pond", .reward = offline::itemReward("nv18_as16053_1")},
                       {.title = "Test hill", .reward = offline::pointReward(100)}};
    found.achieves = {offline::achieve1()};
    call->answer(true, std::move(found));
}

Routine<> ConnectManagerDriver::GetEventReward(Events::CallPtr call) {
    co_await nextFrame();
    // The town sends the character's user id and the reward id; one reward id alone is taken too.
    const int count = call->parameter().size();
    // Only the count is tested, and the values are not read: one or two parameters get the same
    // item, while none or three are refused. Answering inside the co_return ends the routine in
    // the same step, so the call is not answered a second time below.
    if (count != 1 && count != 2) co_return call->answer(false, "failed parameter. format:[int].");
    call->answer(true, offline::itemReward("nv18_as16053_1"));
}

Routine<> ConnectManagerDriver::GetMinigameInfo(Events::CallPtr call) {
    co_await nextFrame();
    // The first parameter must be the minigame's number as an int. It chooses the package below
    // and goes back to the caller in the answer, where GetMinigameResult later reads it.
    MinigameData data{.mid = call->parameter()[0].as<int>(), .rewardId = 1};
    // Number 1 has a fixed season package. Any other number becomes part of the key and the title:
    // 3 loads "/minigame2/event3" below the scenes folder and is titled "minigame2_3".
    if (data.mid == 1) {
        data.assetBundle = co_await LoadAssetBundle(scenes("/minigame1/season1"));
        data.title = "minigame1";
    } else {
        const std::string key = scenes("/minigame2/event") + std::to_string(data.mid);
        data.assetBundle = co_await LoadAssetBundle(key);
        data.title = "minigame2_" + std::to_string(data.mid);
        if (!data.assetBundle) {
            Log::error("GetMinigameInfo: no package {}", key);
            co_return;
        }
        // The shared package is awaited before the answer goes out, but its result is not put into
        // the data; only the event's own package travels in assetBundle.
        co_await GetAssetBundle(scenes("/minigame2/common"));
        // Both ends count, so this makes thirteen characters, 16 to 28, each a new object.
        // Minigame 1 does not come through here and gets no characters from this routine.
        for (int id = 16; id <= 28; ++id) data.charaList.push_back(std::make_shared<NuvChara>(id));
    }
    // The second user carries a second character, 182. That is the last parameter of
    // offline::user, so the kind and the type before it have to be written out even where the type
    // is the default.
    data.eventUserList = {offline::user(1, 0, 32, UserKind::NPC),
                          offline::user(2, 0, 53, UserKind::NPC, UserType::RUX2, 182)};
    call->answer(true, std::move(data));
}

Routine<> ConnectManagerDriver::GetMinigameResult(Events::CallPtr call) {
    co_await nextFrame();
    MinigameResultData result;
    // The parameter is the whole MinigameData, the type that GetMinigameInfo answers with, not
    // just a number. Only its mid is used: score, reward and points are the same however the game
    // was played.
    result.mid = call->parameter()[0].as<MinigameData>().mid;
    result.score = 928;
    result.rewardFlag = true;
    result.reward = offline::pointReward(10);
    result.point = 1000;
    call->answer(true, std::move(result));
}

Routine<> ConnectManagerDriver::GetPresents(Events::CallPtr call) {
    co_await nextFrame();
    // The presents are not marked as taken, so asking again brings the same three items and the
    // same 999.
    call->answer(true, PresentData{.items = {offline::item("nv18_as16058_1"), offline::item("nv18_as16055_1"),
                                             offline::item("nv18_as16053_1")},
                                   .gpt = 999});
}

Routine<> ConnectManagerDriver::GetShopInfo(Events::CallPtr call) {
    co_await seconds(1.0f);
    // The shop number chooses only the package to load: 3 gives "/pointshop/event3" below the
    // scenes folder. The shopid and the single item for sale are the same for every shop.
    const int shop = call->parameter()[0].as<int>();
    // Opening a shop sets the balance afresh, whatever the player had before, so the 500 left by
    // BuyShopItem is back at 1000 on the next visit.
    me().evp = 1000;
    ShopInfoData data;
    data.shopid = 1;
    data.itemlist = {{.sid = 0, .item = offline::item("nv18_gh16100_1"), .price = 100, .stock = 1}};
    data.assetbundle = co_await LoadAssetBundle(scenes("/pointshop/event") + std::to_string(shop));
    call->answer(true, std::move(data));
}

Routine<> ConnectManagerDriver::BuyShopItem(Events::CallPtr call) {
    co_await seconds(1.0f);
    // This sets a fixed balance and does not subtract a price, so buying once or twice both end at
    // 500.
    me().evp = 500;
    // The answer carries no items and no package. A caller that goes on drawing the shop needs the
    // package it got from GetShopInfo.
    call->answer(true, ShopInfoData{.shopid = 1, .itemlist = {}, .assetbundle = nullptr});
}

Routine<> ConnectManagerDriver::SetBPlace(Events::CallPtr call) {
    co_await nextFrame();
    // The place changes on the player in memory alone. The empty list that follows tells the
    // caller that no achievement came of it.
    me().bplace = call->parameter()[0].as<int>();
    call->answer(true, std::vector<AchieveData>{});
}

Routine<> ConnectManagerDriver::SetAvatar(Events::CallPtr call) {
    co_await nextFrame();
    const Values& parameter = call->parameter();
    // A count other than one gives null here, and a null is refused on the next line before the
    // player is touched. A refused call therefore leaves the old avatar in place.
    const NuvAvatarPtr avatar = parameter.size() == 1 ? parameter[0].valueOr<NuvAvatarPtr>() : nullptr;
    if (!avatar) co_return call->answer(false, "failed parameter. format:[NuvAvatar].");
    me().avatar = avatar;
    call->answer(true, std::vector<AchieveData>{});
}

Routine<> ConnectManagerDriver::SetPapaMama(Events::CallPtr call) {
    co_await nextFrame();
    const Values& parameter = call->parameter();
    // The count is tested before the first setting is written, so a refused call changes none of
    // the three.
    if (parameter.size() != 3) co_return call->answer(false, "failed parameter. format:[int,int,int].");
    AppData& app = ManagerObject::app;
    // The first two parameters are numbers used as switches, and just 1 means on: 0 and 2 both
    // switch off. The third is kept as the number it is.
    app.enabledSearchTarget = parameter[0].as<int>() == 1;
    app.enabledViewSearchFriend = parameter[1].as<int>() == 1;
    app.enabledStampArea = parameter[2].as<int>();
    call->answer(true);
}

Routine<> ConnectManagerDriver::SetSoundVolume(Events::CallPtr call) {
    co_await nextFrame();
    const Values& parameter = call->parameter();
    // Three parameters are needed, in this order: the sound switch as a bool, then seVolume and
    // bgmVolume as ints. They are logged as text before they are converted, so the log shows what
    // came in even when a conversion fails.
    Log::info("SetSoundVolume:{},{},{}", parameter[0].toString(), parameter[1].toString(), parameter[2].toString());
    AppData& app = ManagerObject::app;
    app.enabledSound = parameter[0].as<bool>();
    app.seVolume = parameter[1].as<int>();
    app.bgmVolume = parameter[2].as<int>();
    // The whole settings object goes back, not just the three values, so the caller sees the state
    // after the change.
    call->answer(true, app);
}

// ReplyFriend and DeleteFriend answer through this routine too, so a change to these lists shows
// in all three requests.
Routine<> ConnectManagerDriver::GetFriendInfo(Events::CallPtr call) {
    co_await nextFrame();
    FriendData data;
    data.appfriends = {offline::friendOf(90001, 1, 0, 16)};
    data.toyfriends = {offline::friendOf(90002, 2, 0, 18, 2)};
    data.applys = {{.aid = 1, .user = TestUser(90101, UserKind::ANOTHER, UserType::RUX2, 0, 18, 0, 0, 2), .aDate = {}}};
    call->answer(true, std::move(data));
}

Routine<> ConnectManagerDriver::SearchFriend(Events::CallPtr call) {
    co_await nextFrame();
    // No search takes place: whatever was asked for, the same three users come back, with the
    // characters 16, 18 and 19.
    call->answer(true, std::vector<UserPtr>{offline::user(91002, 0, 16), offline::user(91003, 0, 18),
                                            offline::user(91004, 0, 19)});
}

Routine<> ConnectManagerDriver::ReplyFriend(Events::CallPtr call) {
    // The same call is handed on, and GetFriendInfo answers it. An answer added here would be a
    // second one for the same call. The reply itself is not read, so the application is still
    // listed afterwards.
    co_await startRoutine(GetFriendInfo(call));
}

Routine<> ConnectManagerDriver::ApplyFriend(Events::CallPtr call) {
    co_await nextFrame();
    call->answer(true);
}

Routine<> ConnectManagerDriver::DeleteFriend(Events::CallPtr call) {
    // Works as ReplyFriend does: GetFriendInfo answers the call, and the lists do not depend on
    // which friend was named.
    co_await startRoutine(GetFriendInfo(call));
}

Routine<> ConnectManagerDriver::GetFamilyTree(Events::CallPtr call) {
    co_await seconds(1.0f);
    const UserPtr user = userOf(call->parameter()[0]);
    // Any tree the user already had is replaced by a new empty one. It is stored on the user first
    // and then answered from there, so user and answer agree.
    user->ftrees.emplace();
    call->answer(true, *user->ftrees);
}

Routine<> ConnectManagerDriver::ExchangeProfile(Events::CallPtr call) {
    co_await nextFrame();
    ProfileBookData entry;
    entry.id = 1;
    // The other user is the second parameter; the first is not used.
    entry.user = userOf(call->parameter()[1]);
    // Going through book() creates the list when the player has none. The next line relies on that
    // when it dereferences me().profiles.
    book(me()).push_back(std::move(entry));
    call->answer(true, *me().profiles);
}

Routine<> ConnectManagerDriver::UpdateProfile(Events::CallPtr call) {
    co_await nextFrame();
    // The book goes back as it stands, and the parameters are not read. A player without a book
    // gets a successful answer with an empty Value, so the caller must be ready for both forms.
    // DeleteProfile answers in the same way.
    call->answer(true, bookAsIs(me()));
}

Routine<> ConnectManagerDriver::DeleteProfile(Events::CallPtr call) {
    co_await nextFrame();
    call->answer(true, bookAsIs(me()));
}

Routine<> ConnectManagerDriver::GetProfiles(Events::CallPtr call) {
    co_await nextFrame();
    // This is a reference to the player's own book, not a list made for the answer. The two
    // entries below stay with the player, and a later ExchangeProfile adds its entry after them.
    std::vector<ProfileBookData>& profiles = book(me());
    ProfileBookData first, second;
    first.id = 1;
    first.user = offline::user(901, 0, 16);
    second.id = 2;
    second.user = offline::user(902, 0, 19);
    profiles.push_back(std::move(first));
    profiles.push_back(std::move(second));
    call->answer(true, profiles);
}

}  // namespace Rux2App::Lib::Net
