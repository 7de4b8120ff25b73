/*
 * Takes the connector through finding, adding, answering and removing friends, then through a
 * party from seating to pairing. The friend tests compare each answer with the commands sent,
 * which shows what is refused before a request and what the server decides. Some bad replies are
 * repaired, with unreadable entries defaulted or dropped; others give the caller no answer and put
 * a code on the panel. pairParty is also tested directly on tables of counts, with no engine
 * behind it.
 */
#include "connector_fixture.h"
#include "frame/model/friend.h"
#include "net/party_pairing.h"

namespace Rux2App::testing {
namespace {

using namespace engine;
using namespace Lib::Model;
using Lib::Net::pairParty;

// The refusal's number tells the reason: 0 unless there is exactly one parameter, 1 for a null
// code, 2 for characters a code cannot have, such as the small a in 2a4 or the letter O in 2O4. A
// later test searches for 2A4 alone and succeeds, so in the second case the extra parameter is at
// fault.
TEST_F(ConnectorTest, SearchCodesAreCheckedBeforeAnyRequest) {
    joinServer();
    const struct {
        Values parameter;
        int code;
    } refused[] = {{{}, 0},
                   {{std::string("2A4"), std::string("x")}, 0},
                   {{std::string("")}, 1},
                   {{Value()}, 1},
                   {{std::string("2a4")}, 2},
                   {{std::string("2O4")}, 2}};
    for (const auto& search : refused) {
        const auto answer = call("SearchFriend", search.parameter);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->success);
        EXPECT_EQ(answer->data.as<int>(), search.code) << search.parameter.toString();
    }
    EXPECT_TRUE(commands().empty());
}

TEST_F(ConnectorTest, FindsAResidentByCodeBefriendsItAndPartsAgain) {
    joinServer();
    const auto found = call("SearchFriend", {std::string("BETTY2468")});
    ASSERT_TRUE(found && found->success) << ::testing::PrintToString(panel.codes);
    EXPECT_EQ(lastSent(28)["m"], "BETTY2468");
    const auto users = found->data.as<std::vector<UserPtr>>();
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0]->utype, UserType::RUX2);
    ASSERT_TRUE(users[0]->chara1);

    const auto applied = call("ApplyFriend", {users[0]});
    ASSERT_TRUE(applied && applied->success);
    EXPECT_EQ(lastSent(23)["i"], users[0]->toyKey.value_or("?")) << "a toy-linked user is named by its toy key";
    const auto list = call("GetFriendInfo");
    ASSERT_TRUE(list && list->success);
    const auto friends = list->data.as<FriendData>();
    ASSERT_EQ(friends.appfriends.size(), 1u) << "residents accept at once";
    EXPECT_EQ(Lib::ManagerObject::player->friends1.size(), 1u);

    // DeleteFriend fetches the list again by itself and answers with it, which is the second 24
    // below. The local friends is the older copy and still holds the parted friend.
    const auto parted = call("DeleteFriend", {friends.appfriends[0]});
    ASSERT_TRUE(parted && parted->success);
    EXPECT_TRUE(parted->data.as<FriendData>().appfriends.empty());
    EXPECT_EQ(commands(), (std::vector<int>{28, 23, 24, 27, 24}));
    EXPECT_TRUE(panel.codes.empty());
}

TEST_F(ConnectorTest, AFullFriendsListHoldsBackApplicationsAndAcceptancesButNotRefusals) {
    joinServer();
    // Ten friends fill the list. Applying and accepting would each add one, so both answer 1
    // without a request. A refusal adds none, so it goes out as command 26 and the server's
    // detail, 9, comes back as the answer.
    for (int i = 0; i < 10; ++i) Lib::ManagerObject::player->friends1.push_back(std::make_shared<Friend>(9000 + i, i));
    auto target = std::make_shared<User>(100000);
    EXPECT_EQ(call("ApplyFriend", {target})->data.as<int>(), 1);
    const FriendData::ApplyUser application{.aid = 77, .user = target, .aDate = {}};
    EXPECT_EQ(call("ReplyFriend", {application, true})->data.as<int>(), 1);
    EXPECT_TRUE(commands().empty());
    script[26] = R"({"ResultCode":0,"c":26,"ResultDetail":9})";
    EXPECT_EQ(call("ReplyFriend", {application, false})->data.as<int>(), 9);
    EXPECT_EQ(commands(), std::vector<int>{26});
}

TEST_F(ConnectorTest, AReplyRefusedWithDetailOneShowsThePanelAndLeavesTheTownPolling) {
    joinServer();
    ASSERT_TRUE(call("ReadyTown", {townRoot()}));
    script[25] = R"({"ResultCode":0,"c":25,"ResultDetail":1})";
    const FriendData::ApplyUser application{.aid = 77, .user = std::make_shared<User>(100000), .aDate = {}};
    // Accepting is command 25, and detail 1 counts as a failed exchange here: no answer, and a
    // panel code made of command, ResultCode and ResultDetail.
    const auto answer = call("ReplyFriend", {application, true});
    EXPECT_FALSE(answer);
    EXPECT_EQ(panel.codes, std::vector<std::string>{"25-0-1"});
    // Drops what was sent so far, so the next six seconds of frames hold just the town's own poll,
    // 14. The failed exchange must not have stopped it.
    commands();
    host.step(60 * 6);
    EXPECT_EQ(commands(), std::vector<int>{14});
}

TEST_F(ConnectorTest, UnreadableFriendsAreDefaultedOrLeftOutAndMissingListsAreEmpty) {
    joinServer();
    // Entry 1 has a readable id, so it stays and its avatar and character fall back to defaults.
    // Entry 2 has text for an id and entry 3 is no object, so both are dropped.
    script[24] = R"({"ResultCode":0,"c":24,"FriendAppList":{"1":{"friend_id":5,"friend_uid":100001,
        "friend_user_kind":0,"friend_user_lang":1,"friend_toy_key":null,"avatar_data":"x","chara_data":"??"},
        "2":{"friend_id":"x"},"3":4}})";
    const auto list = call("GetFriendInfo");
    ASSERT_TRUE(list && list->success);
    const auto friends = list->data.as<FriendData>();
    ASSERT_EQ(friends.appfriends.size(), 1u);
    EXPECT_EQ(friends.appfriends[0]->fid(), 5);
    EXPECT_EQ(friends.appfriends[0]->avatar->GetString(), "1,1101,1201,1301,1401,1508");
    EXPECT_TRUE(friends.appfriends[0]->chara1->IsNuvego()) << "the fallback record";
    EXPECT_TRUE(friends.toyfriends.empty());
    EXPECT_TRUE(friends.applys.empty());

    // Here the list is an array, not an object with numbered keys, and its numbers come as
    // strings: 100002 is read all the same, while x drops its entry.
    script[28] = R"({"ResultCode":0,"c":28,"FriendSearchList":[{"uid":"x"},{"uid":"100002","user_kind":"0",
        "user_lang":"1","user_code":"2A4","avatar_data":"1,1101,1201,1301,1401,1508","chara_data":""}]})";
    const auto found = call("SearchFriend", {std::string("2A4")});
    ASSERT_TRUE(found && found->success);
    ASSERT_EQ(found->data.as<std::vector<UserPtr>>().size(), 1u);
    EXPECT_TRUE(panel.codes.empty());
}

// ---- The party.

std::vector<std::vector<int>> noLoves() {
    // The row gives and the column receives: loves[0][5] is what seat 0 gives seat 5. Seats 0 to 3
    // are male, 4 to 7 female.
    return std::vector<std::vector<int>>(8, std::vector<int>(8, 0));
}

TEST(PartyPairing, MalesWhoPickTheSameFemaleShareOneConfessionThatSheDecides) {
    auto loves = noLoves();
    loves[0][5] = loves[2][5] = 3;  // two males want seat 5
    loves[1][6] = loves[3][7] = 2;
    loves[5][2] = 4;  // who wants male 2
    loves[6][0] = loves[7][3] = 1;
    // Each answer is one confession, ordered by its first male. Seats 0 and 2 both pick 5, so 2
    // becomes the rival; seat 5's row favours 2, so successIndex is 2, the seat she takes and not
    // a yes or no. With no match it is -1.
    const auto answers = pairParty(loves, 0, 0);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].firstIndex, 0);
    EXPECT_EQ(answers[0].targetIndex, 5);
    EXPECT_EQ(answers[0].rivalIndexs, std::vector<int>{2});
    EXPECT_EQ(answers[0].successIndex, 2);
    EXPECT_EQ(answers[1].targetIndex, 6);
    EXPECT_EQ(answers[1].successIndex, -1) << "seat 6 wants male 0, who did not pick her";
    EXPECT_EQ(answers[2].successIndex, 3);

    for (const auto& answer : pairParty(loves, 0, 0x80)) EXPECT_EQ(answer.successIndex, -1);
    // By the counts seat 0 picks 5, yet these arguments leave a single confession, from 0 to 6,
    // and it succeeds. Seat 6's own row points to 0.
    const auto forced = pairParty(loves, 6, 0x40);
    ASSERT_EQ(forced.size(), 1u);
    EXPECT_EQ(forced[0].firstIndex, 0);
    EXPECT_EQ(forced[0].targetIndex, 6);
    EXPECT_EQ(forced[0].successIndex, 0);
}

TEST(PartyPairing, ACountlessMemberPicksSomeoneOfTheOtherSex) {
    // With every count zero there is no favourite to predict, so the rounds check the sides alone.
    for (int round = 0; round < 20; ++round)
        for (const auto& answer : pairParty(noLoves(), 1, 0)) {
            EXPECT_LT(answer.firstIndex, 4);
            EXPECT_GE(answer.targetIndex, 4);
        }
}

TEST_F(ConnectorTest, APartyFillsWithComputerRunUsersAndPairsOff) {
    joinServer();
    loadAssetLists();
    commands();
    const auto room = call("GetRoomInfo", {0}, 60);
    ASSERT_TRUE(room && room->success) << ::testing::PrintToString(panel.codes);
    const std::vector<int> sent = commands();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], 59);
    EXPECT_EQ(sent.back(), 60);
    const auto party = room->data.as<PartyData>();
    ASSERT_EQ(party.members.size(), 8u);
    EXPECT_EQ(party.members[std::size_t(party.playerIndex)].user, Lib::ManagerObject::player);
    for (const auto& member : party.members) ASSERT_TRUE(member.user && member.user->chara1);

    // The first seat of the half the player is not in: a player in seat 2 asks seats 4 and 5, one
    // in seat 6 asks 0 and 1.
    const int other = party.playerIndex < 4 ? 4 : 0;
    const std::vector<AskData> asks{
        {.askIndex = other, .askUid = party.members[std::size_t(other)].user->id(), .result = 1},
        {.askIndex = other + 1, .askUid = party.members[std::size_t(other + 1)].user->id()}};
    const auto result = call("GetRoomResult", {party, asks}, 90);
    ASSERT_TRUE(result && result->success) << ::testing::PrintToString(panel.codes);
    // Asks travel as one string of id and result pairs. The second ask sets no result and goes out
    // as 2.
    EXPECT_EQ(lastSent(61)["d"], fmt::format("{},1,{},2", asks[0].askUid, asks[1].askUid));
    const auto pairs = result->data.as<PartyResultData>();
    EXPECT_FALSE(pairs.ansList.empty());
    EXPECT_EQ(pairs.members.size(), 8u);
}

TEST_F(ConnectorTest, ARoomThatCannotBeSeatedIsAFailedExchange) {
    joinServer();
    // Number 9 has no place among eight seats, so the reply is unusable although its ResultCode is
    // 0. Detail 2, further down, is an ordinary answer instead.
    script[60] = R"({"ResultCode":0,"c":60,"ResultDetail":0,"WaitTime":0,"PartyMemberListV2":{
        "1":{"party_uid":1,"party_no":9,"party_user_lang":1}}})";
    EXPECT_FALSE(call("GetRoomInfo", {0}));
    EXPECT_EQ(panel.codes, std::vector<std::string>{"60-?"});
    script[60] = R"({"ResultCode":0,"c":60,"ResultDetail":2})";
    const auto dropped = call("GetRoomInfo", {0});
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->data.as<int>(), 2);
    EXPECT_FALSE(call("GetRoomInfo", {1})) << "no twin to send";
    EXPECT_EQ(panel.codes.back(), "94000");
}

}  // namespace
}  // namespace Rux2App::testing
