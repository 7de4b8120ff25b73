/*
 * Checks the labels for rewards, pictures, the shop, mini games, achievements, the treasure search
 * and the profile, from the parameters given to the answer and the state stored. A test joins the
 * server, scripts a reply where it needs a special one, calls the label and reads the data back.
 * An empty commands() shows that a label was settled without the server, so earlier commands must
 * be read off first. Integers in refusals belong to their label: 2 is a full item count in the
 * shop, but a missing permission or fix in the search.
 */
#include "connector_fixture.h"
#include "engine/draw/png.h"

namespace Rux2App::testing {
namespace {

using namespace engine;
using namespace Lib::Model;

TEST_F(ConnectorTest, RewardCodesReadByTheirGrammar) {
    joinServer();
    loadAssetLists();
    // A letter followed by digits to the very end makes points: g120 is 120 NUVLI_PT. No digits
    // (p), a stray letter (gx, g12a) or another prefix (x10) give the default kind and 0 points,
    // and the call still succeeds. In nv18_as16053_1 the version is the part before the first
    // underscore.
    const struct {
        const char* code;
        RewardKind kind;
        int point;
    } codes[] = {{"", RewardKind{}, 0},           {"g120", RewardKind::NUVLI_PT, 120},
                 {"p5", RewardKind::EVENT_PT, 5}, {"gx", RewardKind{}, 0},
                 {"p", RewardKind{}, 0},          {"x10", RewardKind{}, 0},
                 {"g12a", RewardKind{}, 0},       {"nv18_as16053_1", RewardKind::ITEM, 0}};
    for (const auto& code : codes) {
        script[57] = fmt::format(R"({{"ResultCode":0,"c":57,"ResultDetail":0,"Point":1,"EventPoint":2,
            "EventCollabReward":{{"reward":"{}"}}}})",
                                 code.code);
        const auto reward = call("GetEventReward", {3, 1});
        ASSERT_TRUE(reward && reward->success) << code.code << ::testing::PrintToString(panel.codes);
        const auto data = reward->data.as<RewardData>();
        EXPECT_EQ(data.kind, code.kind) << code.code;
        EXPECT_EQ(data.point, code.point) << code.code;
        if (code.kind == RewardKind::ITEM) {
            EXPECT_EQ(data.item.version, "nv18");
            EXPECT_FALSE(data.item.title.empty());
        }
    }
    // Clears the 57s sent by the loop, which would otherwise fail the check for no request.
    commands();
    EXPECT_TRUE(call("GetEventReward", {3, 0})->success);
    EXPECT_TRUE(commands().empty()) << "the profile picture needs no request";
}

TEST_F(ConnectorTest, ASpriteAskedOfAPlainTextureFailsWithTheTexture) {
    joinServer();
    auto texture = std::make_shared<Texture>(4, 2, Filter::Point);
    const Bytes sprite = encodePng(*Sprite::of(texture, {0.5f, 0}, 44));
    // The same picture saved without a sprite's settings, as a plain texture is.
    Bytes plain = sprite;
    // A PNG opens with an 8-byte signature and the 25-byte IHDR chunk, so the next chunk starts at
    // byte 33. That is the one with the sprite's settings, as the assertion after the cut
    // confirms.
    constexpr std::size_t kHeaderEnd = 33;
    // The length is big-endian and counts the data alone, so 12 is added for the length, type and
    // CRC fields: bytes 0, 0, 0, 20 give 32. Bytes are widened before shifting, since a high one
    // moved by 24 would reach int's sign bit. Each chunk has its own CRC, so removing a whole one
    // leaves the others valid.
    const std::size_t chunk = 12 + (std::size_t(plain[kHeaderEnd]) << 24 | std::size_t(plain[kHeaderEnd + 1]) << 16 |
                                    std::size_t(plain[kHeaderEnd + 2]) << 8 | plain[kHeaderEnd + 3]);
    plain.erase(plain.begin() + kHeaderEnd, plain.begin() + std::ptrdiff_t(kHeaderEnd + chunk));
    ASSERT_FALSE(hasSpriteSettings(plain));
    publish("chara/pictures", {{"pose.png", sprite}, {"skin.png", plain}});
    loadAssetLists();

    const auto pose = call("GetSprite", {std::string("chara/pictures"), std::string("pose")});
    ASSERT_TRUE(pose);
    EXPECT_TRUE(pose->success);
    EXPECT_TRUE(pose->data.is<SpritePtr>());
    // The failed answer still carries the texture, which lets a caller tell a picture of the other
    // kind from one that does not exist.
    const auto skin = call("GetSprite", {std::string("chara/pictures"), std::string("skin")});
    ASSERT_TRUE(skin);
    EXPECT_FALSE(skin->success);
    ASSERT_TRUE(skin->data.is<TexturePtr>());
    EXPECT_EQ(skin->data.as<TexturePtr>()->width(), 4);
    const auto asTexture = call("GetTexture2D", {std::string("chara/pictures"), std::string("skin")});
    ASSERT_TRUE(asTexture);
    EXPECT_TRUE(asTexture->success) << "as a texture it is what was asked for";
    const auto missing = call("GetSprite", {std::string("chara/pictures"), std::string("none")});
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->success);
    EXPECT_FALSE(missing->data.is<TexturePtr>());
}

TEST_F(ConnectorTest, TheShopListsWhatIsInStockAndABuyLoadsItAgain) {
    joinServer();
    loadAssetLists();
    // Stock is max_count less bought_count: item 11 has 5 - 5 = 0 and is left out, item 12 has 5 -
    // 3 = 2.
    script[53] = R"({"ResultCode":0,"c":53,"ResultDetail":0,"EventPoint":40,"ShopItemList":{
        "1":{"shop_id":11,"max_count":5,"bought_count":5,"price":10,"reward":"nv18_as16053_1"},
        "2":{"shop_id":12,"max_count":5,"bought_count":3,"price":10,"reward":"nv18_as16053_1"}}})";
    const auto shop = call("GetShopInfo", {3});
    ASSERT_TRUE(shop && shop->success) << ::testing::PrintToString(panel.codes);
    const auto info = shop->data.as<ShopInfoData>();
    ASSERT_EQ(info.itemlist.size(), 1u);
    EXPECT_EQ(info.itemlist[0].stock, 2);
    EXPECT_EQ(Lib::ManagerObject::player->evp, 40);
    EXPECT_EQ(commands(), (std::vector<int>{32, 53}));

    // A buy the server refuses sends 54 and hands back the detail; one that succeeds goes on to
    // load the shop again with 32 and 53. Hence 54, 54, 32, 53 for the two.
    script[54] = R"({"ResultCode":0,"c":54,"ResultDetail":3})";
    EXPECT_EQ(call("BuyShopItem", {3, info.itemlist[0]})->data.as<int>(), 3);
    script[54] = R"({"ResultCode":0,"c":54,"ResultDetail":0})";
    ASSERT_TRUE(call("BuyShopItem", {3, info.itemlist[0]})->success);
    EXPECT_EQ(commands(), (std::vector<int>{54, 54, 32, 53}));
    // At 999 items the buy is turned down before any request.
    Lib::ManagerObject::player->SetItemCount(999);
    EXPECT_EQ(call("BuyShopItem", {3, info.itemlist[0]})->data.as<int>(), 2);
    EXPECT_TRUE(commands().empty());
}

TEST_F(ConnectorTest, TheMiniGamesOpenWithTheirGuests) {
    joinServer();
    loadAssetLists();
    const auto first = call("GetMinigameInfo", {1});
    ASSERT_TRUE(first && first->success) << ::testing::PrintToString(panel.codes);
    EXPECT_EQ(first->data.as<MinigameData>().title, "minigame1");
    const auto second = call("GetMinigameInfo", {2});
    ASSERT_TRUE(second && second->success);
    const auto guests = second->data.as<MinigameData>().charaList;
    EXPECT_EQ(guests.size(), 13u);
    // Game 9 is turned down with 4, but after the request, so 58 goes out for this call too.
    const auto closed = call("GetMinigameInfo", {9});
    EXPECT_EQ(closed->data.as<int>(), 4);
    EXPECT_EQ(commands(), (std::vector<int>{58, 58, 58}));
}

TEST_F(ConnectorTest, AchievementsShowTheirOpenStepWithItsIcon) {
    joinServer();
    // The icons are the content's own: challenge 7 has three steps.
    loadAssetLists();
    // Steps 1 and 2 are flagged as done, so step 3 is the open one: 30 needed less 18 reached
    // leaves a count of 12, and g300 gives the 300 points. The fifth reward has no comma and must
    // not spoil the list.
    script[55] = R"({"ResultCode":0,"c":55,"ChallengeList":{"1":{"id":7,"title":"t","kind":1,"start_at":"",
        "end_at":"","user_count":18,"user_reward1_flag":"1","reward1":"10,g10","user_reward2_flag":"1",
        "reward2":"15,g10","user_reward3_flag":"0","reward3":"30,g300","user_reward4_flag":"0","reward4":"50,g300",
        "user_reward5_flag":"0","reward5":"nocomma"}}})";
    const auto list = call("GetAchieves");
    ASSERT_TRUE(list && list->success) << ::testing::PrintToString(panel.codes);
    const auto achieves = list->data.as<std::vector<AchieveData>>();
    ASSERT_EQ(achieves.size(), 1u);
    EXPECT_EQ(achieves[0].count, 12);
    EXPECT_EQ(achieves[0].reward.point, 300);
    EXPECT_FALSE(achieves[0].completed);
    EXPECT_TRUE(achieves[0].aicon) << "the icon of the open step";
}

TEST_F(ConnectorTest, TheTreasureSearchNeedsPermissionAndAFix) {
    joinServer();
    // Location is on in the first two cases, so their codes come from the link's answer. In the
    // third the link agrees and location is off, which gives the same 1 as bleoff.
    const struct {
        Lib::Net::LinkAnswer check;
        bool enabled;
        int code;
    } refused[] = {{{false, std::string("permoff")}, true, 2},
                   {{false, std::string("bleoff")}, true, 1},
                   {{true, std::string()}, false, 1}};
    for (const auto& search : refused) {
        link.answers = {search.check};
        host.location().setEnabled(search.enabled);
        const auto answer = call("SearchTreasure");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->data.as<int>(), search.code);
    }
    host.location().setEnabled(true);
    // Location is on but has no position, so the label waits before giving up. The limit of 40
    // handed to call has to outlast those waits.
    host.location().setFix(std::nullopt);
    const auto late = call("SearchTreasure", {}, 40);
    EXPECT_EQ(late->data.as<int>(), 2) << "no fix after 31 waits";
    host.location().setFix(engine::Location::Fix{35.5f, 139.5f});
    EXPECT_TRUE(commands().empty());
    const auto found = call("SearchTreasure");
    ASSERT_TRUE(found && found->success) << ::testing::PrintToString(panel.codes);
    EXPECT_FLOAT_EQ(lastSent(56)["x"].get<float>(), 35.5f);
}

TEST_F(ConnectorTest, ProfileParentalAndSoundSettings) {
    joinServer();
    EXPECT_FALSE(call("SetBPlace", {201})->success);
    EXPECT_FALSE(call("SetBPlace", {-1})->success);
    EXPECT_FALSE(call("SetAvatar", {})->success);
    EXPECT_TRUE(commands().empty());
    // The highest value accepted, since 201 was refused above.
    ASSERT_TRUE(call("SetBPlace", {200})->success);
    EXPECT_EQ(lastSent(45)["b"], 200);
    EXPECT_EQ(Lib::ManagerObject::player->bplace, 200);
    auto avatar = std::make_shared<NuvAvatar>();
    ASSERT_TRUE(call("SetAvatar", {avatar})->success);
    // Compares pointers: the player shares the caller's avatar object, so a later change to it
    // shows in both.
    EXPECT_EQ(Lib::ManagerObject::player->avatar, avatar);

    const auto flags = call("SetPapaMama", {1, 0, 1});
    ASSERT_TRUE(flags && flags->success);
    // Two ones go in and a single one is sent, so the flags are not simply passed along in another
    // order.
    EXPECT_EQ(lastSent(31)["e"], 0);
    EXPECT_EQ(lastSent(31)["f"], 1);
    EXPECT_EQ(lastSent(31)["s"], 0);
    EXPECT_TRUE(Lib::ManagerObject::app.enabledSearchTarget);
    EXPECT_FALSE(Lib::ManagerObject::app.enabledViewSearchFriend);

    ASSERT_TRUE(call("SetSoundVolume", {false, 2, 5})->success);
    // Each fallback differs from the value expected, 1 against 0 and 0 against 5, so a setting
    // that was never written fails the check.
    EXPECT_EQ(host.settings().getInt("MasterVolume", 1), 0);
    EXPECT_EQ(host.settings().getInt("BgmVolume", 0), 5);
}

TEST_F(ConnectorTest, TheDriversOwnLabels) {
    joinServer();
    // The reference is to the object the player holds, so SetAvatarParts has to edit it in place
    // for the change to show here.
    auto& avatar = *(Lib::ManagerObject::player->avatar = std::make_shared<NuvAvatar>());
    const auto hair = call("SetAvatarParts", {3, 1305});
    ASSERT_TRUE(hair && hair->success);
    EXPECT_EQ(avatar.GetString(), "1,1101,1201,1305,1401,1508");
    // Positions count from 0: 3 is where 1301 became 1305, and 5 is the last. Position 6 succeeds
    // but changes nothing, while leaving out the part number fails.
    EXPECT_TRUE(call("SetAvatarParts", {6, 1})->success);
    EXPECT_EQ(avatar.GetString(), "1,1101,1201,1305,1401,1508");
    EXPECT_FALSE(call("SetAvatarParts", {3})->success);
    const auto user = call("GetUser", {20001});
    EXPECT_EQ(user->data.as<UserPtr>()->chara1->id(), 16);
    EXPECT_EQ(call("GetEventFlag")->data.as<EventFlagData>().miniGameIds, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(call("GetPropose", {1, 2, 3, 4})->data.as<bool>());
    // Uses send because no answer is expected; the viewer is asked for the label without its View.
    auto talk = send("ViewTownTalk");
    host.step(2);
    EXPECT_EQ(viewer.asked.back().label, "TownTalk");
    EXPECT_TRUE(talk->empty());
    EXPECT_TRUE(commands().empty());
}

}  // namespace
}  // namespace Rux2App::testing
