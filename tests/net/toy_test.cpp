/*
 * Checks the connector's toy commands: scanning, reading a character in and sending it home, pass
 * codes, deletion, gifts and marriage. The fixture's link plays the radio: a test puts replies
 * into link.answers, and link.asked records what was requested of it. The stored toys and the
 * player live in ManagerObject and are shared between the steps of a test, so each test sets up
 * the toys it needs first. Refusals come back as small numbers in the answer's data, which the
 * tests tell apart from error codes on the panel.
 */
#include "connector_fixture.h"
#include "toy/data/byte_management.h"
#include "toy/data/toy_record_builder.h"

namespace Rux2App::testing {
namespace {

using namespace engine;
using namespace Lib::Model;

using Answer = Lib::Net::LinkAnswer;

// The order of the addresses is kept, since a scan's answer depends on which toy was seen first.
std::vector<PeripheralJson> found(std::initializer_list<const char*> addresses) {
    std::vector<PeripheralJson> toys;
    for (const char* address : addresses) toys.push_back({address, "NVLT_plinks"});
    return toys;
}

// Replaces the whole stored list. Ids count from 1 because the size is read before the new toy is
// added: three addresses give 1, 2 and 3.
void store(std::initializer_list<const char*> addresses) {
    auto& toys = Lib::ManagerObject::app.toys;
    toys.clear();
    for (const char* address : addresses) toys.push_back({int(toys.size()) + 1, std::string(address), "My Nuvlet"});
}

TEST_F(ConnectorTest, AScanAnswersWithAStoredToyFirstAndRefusesAFourth) {
    joinServer();
    // With A, B and C stored, a scan of X and A answers A although X was seen first, and a scan of
    // X and Y is refused with 4. With two stored there is room, so X is answered as new. An empty
    // scan gives 5, "bleoff" 7 and "csumerror" 8; another failure text, or a success without a
    // list, gives 1.
    const struct {
        std::vector<const char*> stored;
        Answer scan;
        bool success;
        Value data;  ///< the code, or the address of the toy answered
        bool isNew;
    } cases[] = {
        {{"A", "B", "C"}, {true, found({"X", "A"})}, true, "A", false},
        {{"A", "B", "C"}, {true, found({"X", "Y"})}, false, 4, false},
        {{"A", "B"}, {true, found({"X", "Y"})}, true, "X", true},
        {{}, {true, found({})}, false, 5, false},
        {{}, {false, std::string("bleoff")}, false, 7, false},
        {{}, {false, std::string("csumerror")}, false, 8, false},
        {{}, {false, std::string("lost")}, false, 1, false},
        {{}, {true, {}}, false, 1, false},
    };
    for (const auto& scan : cases) {
        auto& toys = Lib::ManagerObject::app.toys;
        // The list is rebuilt for each case, so no case sees the toys of the one before.
        toys.clear();
        for (const char* address : scan.stored) toys.push_back({int(toys.size()) + 1, std::string(address), "t"});
        link.answers = {scan.scan};
        const auto answer = call("BLEGetToy");
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->success, scan.success) << scan.data.toString();
        // A failed case holds a number in data and a successful one an address, so the two have to
        // be read as different types.
        if (!scan.success) {
            EXPECT_EQ(answer->data.as<int>(), scan.data.as<int>());
            continue;
        }
        // A success carries a pair: whether the toy is new, then the toy itself.
        const Values pair = answer->data.as<Values>();
        EXPECT_EQ(pair[0].as<bool>(), scan.isNew);
        EXPECT_EQ(pair[1].as<PeripheralJson>().uuid, scan.data.as<std::string>());
    }
    // Scanning is a matter for the radio alone and sends nothing to the server.
    EXPECT_TRUE(commands().empty());
}

TEST_F(ConnectorTest, ReadingAToyLinksItRegistersItsCharactersAndSendsThemHome) {
    joinServer();
    loadAssetLists();
    commands();
    // One other toy is stored beforehand, so the toy that is read has to be appended and linked as
    // number 2, not 1.
    store({"AA:01"});
    ToyRecord record;
    record.nickname = "KIDS";
    // The four parts decide which character is found: 14 in each gives the character with id 14.
    record.chara1.parts = {14, 14, 14, 14};
    link.answers = {{true, buildToyRecord(record)}};
    const auto read = call("BLEGetChara", {PeripheralJson{"BB:02", "NVLT_plinks"}});
    ASSERT_TRUE(read && read->success) << ::testing::PrintToString(panel.codes);
    EXPECT_EQ(commands(), (std::vector<int>{43, 46, 21, 20, 51}));
    EXPECT_EQ(lastSent(43)["k"], 4);
    auto& player = *Lib::ManagerObject::player;
    EXPECT_EQ(player.utype, UserType::RUX2);
    EXPECT_EQ(player.chara1->id(), 14);
    ASSERT_EQ(Lib::ManagerObject::app.toys.size(), 2u);
    EXPECT_EQ(Lib::ManagerObject::app.toys[1].title, "My Nuvlet");
    EXPECT_EQ(player.linkToyId, 2);
    // The new toy is also written to the settings, where it outlasts the run.
    EXPECT_FALSE(host.settings().getString("toyList", "").empty());

    const auto home = call("BLEReturnToy");
    ASSERT_TRUE(home && home->success) << ::testing::PrintToString(panel.codes);
    // The request goes to the toy the player is linked to, BB:02, and not to the first one stored.
    EXPECT_EQ(link.asked.back(), "backhome BB:02");
    ASSERT_TRUE(link.picture);
    EXPECT_EQ(link.picture->width(), 54);
    EXPECT_EQ(link.picture->height(), 72);
    EXPECT_EQ(home->data.as<Values>()[0].as<NuvCharaPtr>()->id(), 14);
    EXPECT_EQ(commands(), (std::vector<int>{44, 46}));
    // Going home undoes the reading: the player loses the toy's user type, and chara1 is replaced
    // by one for which IsNuvego holds.
    EXPECT_NE(player.utype, UserType::RUX2);
    EXPECT_TRUE(player.chara1->IsNuvego());
}

TEST_F(ConnectorTest, AnUploadRefusedWithDetailTwoChangesNothing) {
    joinServer();
    store({});
    link.answers = {{true, buildToyRecord(ToyRecord{})}};
    // The radio part succeeds and only the upload is refused. Storing the toy and changing the
    // player therefore have to wait for the server's reply, or they would remain after the
    // refusal.
    script[43] = R"({"ResultCode":0,"c":43,"ResultDetail":2})";
    const auto read = call("BLEGetChara", {PeripheralJson{"BB:02", "NVLT_plinks"}});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->data.as<int>(), 9);
    EXPECT_TRUE(Lib::ManagerObject::app.toys.empty());
    EXPECT_EQ(Lib::ManagerObject::player->utype, UserType::GEST);
}

TEST_F(ConnectorTest, APassCodeGivesOneCharacterAndStartsTheCountdown) {
    joinServer();
    int countdown = 0;
    // The first callback receives the length of the countdown and is the one observed here.
    connector.setRuxTimer([&](int seconds) { countdown = seconds; }, [] { return false; }, [] {});
    // The last character is a half-width digit among full-width letters, which is refused for the
    // character itself; the next code uses permitted characters but matches nothing.
    const auto wrong = call("PassIn", {std::string("ＡＢＣＤ1")});
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->data.as<std::string>(), "passward failed character");
    const auto mismatch = call("PassIn", {std::string("ＡＢＣＤ")});
    EXPECT_EQ(mismatch->data.as<std::string>(), "passward missmatch");
    // A second character is given to the player first, so that its absence afterwards shows it was
    // removed.
    Lib::ManagerObject::player->chara2 = std::make_shared<NuvChara>(3);
    const auto passed = call("PassIn", {std::string("ＡＢＣＤあいうえアイウエ２３４５")});
    ASSERT_TRUE(passed && passed->success) << ::testing::PrintToString(panel.codes);
    // Three codes were entered but 36 went out only twice, so at least one refusal is decided
    // without asking the server.
    EXPECT_EQ(commands(), (std::vector<int>{36, 36, 44, 46}));
    const auto& player = *Lib::ManagerObject::player;
    EXPECT_EQ(player.utype, UserType::RUX);
    EXPECT_FALSE(player.chara1->IsNuvego());
    EXPECT_FALSE(player.chara2) << "a pass code gives one character";
    EXPECT_EQ(countdown, 300);
}

TEST_F(ConnectorTest, DeletingAToyKeepsTheLinkOnTheSameToy) {
    joinServer();
    // The deleted toy is named by its index from 0, the linked one by its number from 1, and 0
    // means no link. Deleting index 0 moves link 3 to 2; deleting index 1 removes linked toy 2 and
    // leaves 0; deleting index 2 does not touch link 1. Index 5 is past the end and changes
    // nothing.
    const struct {
        int linked, deleted;
        bool success;
        int linkedAfter;
        std::size_t left;
    } cases[] = {{3, 0, true, 2, 2}, {2, 1, true, 0, 2}, {1, 2, true, 1, 2}, {1, 5, false, 1, 3}};
    for (const auto& deletion : cases) {
        // Each case needs three toys again, because a successful deletion leaves two.
        store({"A", "B", "C"});
        Lib::ManagerObject::player->linkToyId = deletion.linked;
        const auto answer = call("DeleteToy", {deletion.deleted});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->success, deletion.success);
        EXPECT_EQ(Lib::ManagerObject::player->linkToyId, deletion.linkedAfter) << deletion.deleted;
        EXPECT_EQ(Lib::ManagerObject::app.toys.size(), deletion.left);
    }
}

TEST_F(ConnectorTest, AGiftIsWrittenThenBookedAndThePresentsComeBack) {
    joinServer();
    loadAssetLists();
    MinigameData game;
    game.mid = game.rewardId = 1;
    const auto played = call("GetMinigameResult", {game, 1000});
    ASSERT_TRUE(played && played->success) << ::testing::PrintToString(panel.codes);
    EXPECT_EQ(played->data.as<MinigameResultData>().point, Lib::ManagerObject::player->gcp);
    // The minigame is played to earn something to give: the gifts below ask for 10.
    EXPECT_GE(Lib::ManagerObject::player->gcp, 10);
    store({});
    // Without a stored toy the answer is 2, and a failing radio gives 7, the same number as in a
    // scan.
    EXPECT_EQ(call("BLESendGift", {10})->data.as<int>(), 2);
    store({"A", "B"});
    link.answers = {{false, std::string("bleoff")}};
    EXPECT_EQ(call("BLESendGift", {10})->data.as<int>(), 7);
    commands();
    const auto sent = call("BLESendGift", {10});
    ASSERT_TRUE(sent && sent->success) << ::testing::PrintToString(panel.codes);
    // One request addresses both stored toys, with the addresses joined by a comma.
    EXPECT_EQ(link.asked.back(), "gift A,B 10");
    EXPECT_FALSE(link.giftItem);
    // The list was emptied after the failed attempt, so these two belong to the successful gift
    // alone.
    EXPECT_EQ(commands(), (std::vector<int>{34, 32}));
    const auto presents = sent->data.as<PresentData>();
    // The presents that come back agree with the player's own points after the gift.
    EXPECT_EQ(presents.gpt, Lib::ManagerObject::player->gcp);
}

TEST_F(ConnectorTest, AMarriageIsCheckedBeforeTheRadioAndCarriesThePartnersImage) {
    joinServer();
    loadAssetLists();
    auto partner = std::make_shared<User>(4242);
    partner->ukind = UserKind::ANOTHER;
    auto& player = Lib::ManagerObject::player;
    // Here no answer is given at all and the panel shows a code: 90007 when the fifth argument is
    // missing, 90010 when it is there but no toy has been stored or linked.
    EXPECT_FALSE(call("BLEKekkon", {0, player, 0, partner}));
    EXPECT_EQ(panel.codes.back(), "90007");
    EXPECT_FALSE(call("BLEKekkon", {0, player, 0, partner, 0}));
    EXPECT_EQ(panel.codes.back(), "90010");

    store({"A"});
    // The link counts from 1, so this is toy "A". Toy, link and character are now in place, which
    // leaves the partner as the only reason for the next refusal.
    player->linkToyId = 1;
    player->chara1 = std::make_shared<NuvChara>(14);
    const auto incomplete = call("BLEKekkon", {0, player, 0, partner, 0});
    ASSERT_TRUE(incomplete);
    EXPECT_EQ(incomplete->data.as<int>(), 1) << "a partner without characters or toy data";
    // The partner is checked before the radio is used, so a refused marriage leaves the toy
    // untouched.
    EXPECT_TRUE(link.asked.empty());

    ToyRecord record;
    record.chara1.parts = {14, 14, 14, 14};
    record.sex = 1;
    const Bytes visit = buildToyRecord(record);
    // The partner needs both forms of the same record: the characters read from it through init,
    // and the raw bytes kept in binVisit.
    partner->init(ByteManagement::GetToyUserJson(ByteView(visit)));
    partner->binVisit = visit;
    const auto married = call("BLEKekkon", {0, player, 0, partner, 0});
    ASSERT_TRUE(married && married->success) << ::testing::PrintToString(panel.codes);
    EXPECT_EQ(link.asked.back(), "kekkon A 0 0 0 0");
    EXPECT_EQ(link.charaImage.size(), 0x8000u);
}

}  // namespace
}  // namespace Rux2App::testing
