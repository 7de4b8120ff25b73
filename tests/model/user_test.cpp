/*
 * Checks how users, players and characters fill themselves from the records that reach them:
 * account logins, messaging links, toy data, computer-run users and family trees. Most tests build
 * an object, pass it one record through init and read its fields, often calling init again on the
 * same object to see what changes and what stays. Unreadable data ends either in a FormatError or
 * in a fallback such as a guest or a default name, and the tests fix which of the two applies.
 */
#include <gtest/gtest.h>

#include "frame/model/format_error.h"
#include "frame/model/friend.h"
#include "frame/model/player.h"
#include "toy/data/byte_management.h"
#include "toy/data/chara_management.h"
#include "toy/data/toy_record_builder.h"

namespace Rux2App {
namespace {

// Names are cut by characters, not bytes. A line holds ten: 25 letters become ten, a line break,
// nine more and the ellipsis, 15 kana become ten and five, and exactly ten get no break. The toy
// name counts only for RUX2; a GEST that has one still shows mname.
TEST(UserModel, ShownNameByLinkType) {
    const struct {
        UserType type;
        NullableText account, toy;
        std::string shown;
    } cases[] = {
        {UserType::YZID, "ABCDEFGHIJKLMNOPQRSTUVWXY", {}, "ABCDEFGHIJ\nKLMNOPQRS…"},
        {UserType::YZID, "あいうえおかきくけこさしすせそ", {}, "あいうえおかきくけこ\nさしすせそ"},
        {UserType::YZID, "ABCDEFGHIJ", {}, "ABCDEFGHIJ"},
        {UserType::YZID, {}, {}, "name"},
        {UserType::RUX2, {}, {}, "name"},
        {UserType::RUX2, {}, "toy", "toy"},
        {UserType::GEST, {}, "toy", "name"},
    };
    for (const auto& [type, account, toy, shown] : cases) {
        User user(1);
        user.mname = "name";
        user.utype = type;
        user.myzidname = account;
        user.mtoyname = toy;
        EXPECT_EQ(user.nickname(), shown);
    }
}

TEST(UserModel, LoginAndLanguage) {
    Player player(7);
    EXPECT_EQ(player.ukind, UserKind::MYSELF);
    player.init(LoginJson{.UserKind = 1, .YzidFlag = "OFF", .UserLang = "2"});
    EXPECT_EQ(player.utype, UserType::GEST);
    EXPECT_EQ(player.ulang, "en");
    EXPECT_EQ(player.bplace, 100);
    EXPECT_TRUE(player.chara1->IsNuvego());
    // The language arrives as text holding a number, so "2" gives "en" above while "x" throws.
    EXPECT_THROW(player.init(LoginJson{.UserLang = "x"}), FormatError);

    User profile(8);
    profile.init("code", "12", "1,1101,1201,1301,1401,1508", 2, {4, 5, 6});
    EXPECT_EQ(profile.ulang, "ja");
    EXPECT_EQ(profile.likeRemain, 6);
    EXPECT_EQ(profile.avatar->GetString(), "1,1101,1201,1301,1401,1508");
    // Each of these two calls has one fault: first an avatar list of three numbers instead of six,
    // then a full list beside a second argument that is no number.
    EXPECT_THROW(profile.init("code", "12", "1,1101,1201"), FormatError);
    EXPECT_THROW(profile.init("code", "twelve", "1,1101,1201,1301,1401,1508"), FormatError);
}

TEST(UserModel, MessagingServiceLink) {
    // The sheet is set by a static call before the user reads its link, because init is handed
    // only the link. The row maps linecid 5 to a character, so "c_id=5" is known below and
    // "c_id=6" is not.
    CharaManagement::init({}, {}, {}, {.sheets = {{.list = {{.linecid = 5, .toyver = 31, .charaid = 12}}}}});
    User user(1);
    user.init(LineLinkJson{.LineApp = "c_id=5&c_name=ぬぶ&u_name=Ann"});
    EXPECT_EQ(user.utype, UserType::LINE);
    EXPECT_EQ(user.mname, "lineusername");  // no "&" after it
    EXPECT_EQ(user.chara1->cname(), "ぬぶ");
    EXPECT_EQ(user.chara1->sex, 1);
    EXPECT_EQ(user.chara1->grow(), 0);
    // The order of the fields is free, but u_name counts only when an "&" follows it. Period and
    // gender are stored one lower than they are sent: period=3 gives growth 2 and gender=1 gives
    // sex 0. Without them the link above gave growth 0 and sex 1.
    user.init(LineLinkJson{.LineApp = "u_name=Ann&c_id=5&period=3&gender=1"});
    EXPECT_EQ(user.mname, "Ann");
    EXPECT_EQ(user.chara1->grow(), 2);
    EXPECT_EQ(user.chara1->sex, 0);
    // An unknown, empty or overflowing id leaves a guest.
    for (const char* link : {"c_id=6", "c_id=&u_name=x&", "c_id=99999999999999"}) {
        // A new user for each link, so that no type set by an earlier one can hide a failure. The
        // last id does not fit in 32 bits and must not throw either.
        User guest(2);
        EXPECT_NO_THROW(guest.init(LineLinkJson{.LineApp = link}));
        EXPECT_EQ(guest.utype, UserType::GEST);
    }
}

TEST(UserModel, ComputerRunUserWithoutTwinOrPet) {
    User npc(3);
    // Only one character is described, so the second character, the twin and the pet must stay
    // null. Of the four parts only base and face are given, and the others become 0.
    npc.init(Entity_NpcList2::Param{.uid = 3, .c1name = "ぬ", .c1base = 14, .c1face = 2, .uname = "ＮＰＣ", .asex = 2});
    EXPECT_EQ(npc.utype, UserType::RUX2);
    EXPECT_EQ(npc.mname, "unknown");
    EXPECT_EQ(npc.nickname(), "ＮＰＣ");
    EXPECT_FALSE(npc.chara2);
    EXPECT_FALSE(npc.chara1->twins);
    EXPECT_FALSE(npc.pet);
    EXPECT_EQ(npc.chara1->parts, (std::vector{14, 2, 0, 0}));
    EXPECT_EQ(npc.chara1->cname(), "Nuvlet");  // the app speaks English
    EXPECT_EQ(npc.avatar->sex(), 2);
}

TEST(UserModel, ToyDataAndItsFaults) {
    // The record is built as bytes and decoded again, so this test also covers the decoder.
    const ToyUserJson toy = ByteManagement::GetToyUserJson(
        buildToyRecord({.nickname = "たろう", .chara1 = {.parts = {14, 2, 3, 4}, .name = "ぬぶ"}, .petParts = {5, 6}}));
    User user(4);
    user.init(toy, "ja");
    EXPECT_EQ(user.mtoyname, "たろう");
    EXPECT_EQ(user.chara1->cname(), "ぬぶ");
    EXPECT_EQ(user.pet->parts, (std::vector{5, 6}));
    // The same record without the language argument replaces the character's own name with the
    // default one.
    user.init(toy);
    EXPECT_EQ(user.chara1->cname(), "Nuvlet");

    // Another user's record whose lists cannot be drawn fails, and the user keeps what it had.
    ToyUserJson broken = toy;
    broken.chara1.parts = std::vector{1, 2};
    EXPECT_THROW(user.init(broken), FormatError);
    // Starting again from the good record undoes the first fault, so this throw can only come from
    // the missing palettes.
    broken = toy;
    broken.pet.palettes.reset();
    EXPECT_THROW(user.init(broken), FormatError);
    EXPECT_EQ(user.pet->parts, (std::vector{5, 6}));
    // An egg needs no parts.
    broken = toy;
    broken.chara1 = {.id = -1};
    EXPECT_NO_THROW(user.init(broken));
    EXPECT_TRUE(user.chara1->IsNuvego());
}

TEST(UserModel, ResettingTheToyKeepsTheAccount) {
    User user(5);
    user.utype = UserType::RUX2;
    user.myzidname = "acc";
    user.friends1.push_back(std::make_shared<Friend>(6, 1));
    // The type after a reset follows from the account name alone: with "acc" present the user
    // falls back to YZID, and once the name is gone the second reset gives GEST.
    user.resetToy();
    EXPECT_EQ(user.utype, UserType::YZID);
    EXPECT_TRUE(user.friends1.empty());
    EXPECT_EQ(user.mname, "Nuv ORB user");
    user.myzidname.reset();
    user.resetToy();
    EXPECT_EQ(user.utype, UserType::GEST);
}

TEST(Characters, ConstructionGrowthAndRecords) {
    const NuvChara five(5);
    EXPECT_EQ(five.cname(), "nuvchara5");
    EXPECT_EQ(five.grow(), int(CharaGrow::PUBETY));
    EXPECT_EQ(five.parts, (std::vector{5, 5, 5, 5}));
    // Negative ids depend on the way in: the constructor makes -1 a baby, while GetGrow puts -3 on
    // the same stage as 12.
    EXPECT_EQ(NuvChara(-1, "Nuvlet").grow(), int(CharaGrow::BABY));
    for (const auto& [id, grow] : {std::pair{-3, 4}, {0, 1}, {11, 3}, {12, 4}}) EXPECT_EQ(NuvChara::GetGrow(id), grow);

    NuvChara chara(5);
    // An empty name in the record does not replace the one derived from the id, but the parts are
    // taken over.
    chara.init({.name = "", .parts = std::vector{1, 2, 3, 4}, .palettes = std::vector{1, 2, 3}});
    EXPECT_EQ(chara.cname(), "nuvchara5");
    EXPECT_EQ(chara.grow(), int(CharaGrow::PUBETY));
    EXPECT_EQ(chara.toJson().parts, (std::vector{1, 2, 3, 4}));

    // One generation: married, no twin (byte 4 is 2); the spouse takes the other sex.
    engine::Bytes tree(44);
    tree[0] = 3;
    tree[2] = 2;
    tree[3] = 1;
    tree[4] = 2;
    // Bytes 8 and 9 form one 16-bit id, so both must be 0xFF to give -1.
    tree[8] = 0xFF;  // id -1 reads as grown up
    tree[9] = 0xFF;
    tree[20] = 9;
    tree[31] = 1;
    FamilyTree generation;
    generation.init(34, tree);
    EXPECT_FALSE(generation.death);
    EXPECT_FALSE(generation.twins);
    EXPECT_FALSE(generation.chara2);
    EXPECT_EQ(generation.chara1->grow(), int(CharaGrow::FRIEND));
    EXPECT_EQ(generation.chara3->sex, 1);
    EXPECT_EQ(generation.chara3->colorver, 1);
    // Byte 3 decides on the spouse: 1 gives a chara3 and no death, 0 gives no chara3 and sets
    // death.
    tree[3] = 0;
    FamilyTree single;
    single.init(34, tree);
    EXPECT_TRUE(single.death);
    EXPECT_FALSE(single.chara3);
    FamilyTree shorter;
    // One byte less than the 44 of a generation: nothing is read, chara1 stays null and nothing is
    // thrown.
    shorter.init(34, engine::Bytes(43));
    EXPECT_FALSE(shorter.chara1);
}

}  // namespace
}  // namespace Rux2App
