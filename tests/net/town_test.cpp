/*
 * Checks the town commands of the connector against a running server and a recording town. Each
 * test enters the town through the fixture's enter(), sends one or more further commands and
 * compares the request numbers, their fields and what the town heard. commands() hands over the
 * numbers sent since its previous call, so a bare call to it empties the list before a stretch
 * that is to be measured. Entries in script replace the server's reply to one command number. Time
 * passes only through host.step, call and stepUntil, at 60 frames to the second.
 */
#include "connector_fixture.h"
#include "frame/model/prefs_utils.h"

namespace Rux2App::testing {
namespace {

using namespace engine;
using namespace Lib::Model;
using Lib::Utils::PrefsUtils;

class TownTest : public ConnectorTest {
protected:
    // The order matters: the asset lists are loaded for a user who has joined, and the last call
    // throws away the numbers both steps sent, so that the exact lists in enter() hold.
    void SetUp() override {
        joinServer();
        loadAssetLists();
        commands();
    }
    /// Enters the town and starts its poll.
    TownInfoData enter() {
        // Entering alone sends 13 and 65; the poll, command 14, begins only with ReadyTown. The
        // checks are EXPECT and not ASSERT because this method returns a value, so a refused entry
        // gives a default TownInfoData and the test goes on to fail on its contents.
        const auto entered = call("EnterTown", {townRoot()});
        EXPECT_TRUE(entered && entered->success) << ::testing::PrintToString(panel.codes);
        EXPECT_EQ(commands(), (std::vector<int>{13, 65}));
        const auto ready = call("ReadyTown", {townRoot()});
        EXPECT_TRUE(ready && ready->success);
        return entered ? entered->data.as<Values>()[1].as<TownInfoData>() : TownInfoData();
    }
    // Builds one entry of a CastList. The text goes between the quotes unescaped, which suits
    // base64url data, and the doubled braces come out of fmt as single ones.
    std::string cast(int kind, int uid, const std::string& data) {
        return fmt::format(R"({{"cast_kind":{},"cast_uid":{},"cast_user_kind":0,"cast_user_lang":1,
            "cast_toy_key":"0","cast_data":"{}"}})",
                           kind, uid, data);
    }
};

TEST_F(TownTest, EntersWithTheFortyComputerRunUsersAndPollsEveryFiveSeconds) {
    const TownInfoData info = enter();
    ASSERT_EQ(info.npcusers.size(), 40u);
    // The ids of these users count from 1, so index 16 holds id 17; later tests rely on the same
    // shift.
    EXPECT_EQ(info.npcusers[16]->id(), 17);
    EXPECT_EQ(info.npcusers[0]->ukind, UserKind::NPC);
    EXPECT_EQ(info.npcusers[0]->likeRemain, 10);
    EXPECT_TRUE(info.npcusers[0]->binVisit.has_value());
    EXPECT_EQ(info.partyAssetKey, "MachiCon");
    EXPECT_EQ(info.partyAbKey, "scenes_en/machicon");
    EXPECT_FALSE(info.tutorialFlag);

    // Four seconds are too short for a poll and two more pass the five-second mark, so exactly one
    // 14 is expected.
    host.step(60 * 4);
    EXPECT_TRUE(commands().empty());
    host.step(60 * 2);
    EXPECT_EQ(commands(), (std::vector<int>{14}));
    EXPECT_EQ(lastSent(14)["a"], "0");
    ASSERT_EQ(town.heard.size(), 1u);
    EXPECT_TRUE(town.heard[0].ranks.has_value());
    // Six seconds hold one further poll and no second one, because the wait is counted from the
    // end of the exchange before.
    host.step(60 * 6);
    EXPECT_EQ(commands(), (std::vector<int>{14})) << "5 s after the end of the last exchange";
    EXPECT_TRUE(panel.codes.empty());
}

TEST_F(TownTest, ThePollSkipsWhatDoesNotReadAndDropsForgedProposalsButKeepsPolling) {
    enter();
    // Whether a proposal is kept depends on this id: the player has to be its sender or its
    // receiver.
    const int self = Lib::ManagerObject::app.userId;
    const std::string stamp = PrefsUtils::SerializeBase64url(StampData{.sId = 3, .time = 0, .area = 1});
    // Three proposals: one made to the player, one between two other users, and one from the
    // player that carries an acceptance.
    const std::string asked = PrefsUtils::SerializeBase64url(ProposeData{.fromuid = 7001, .touid = self});
    const std::string forged = PrefsUtils::SerializeBase64url(ProposeData{.fromuid = 7002, .touid = 7003, .result = 1});
    const std::string yes = PrefsUtils::SerializeBase64url(ProposeData{.fromuid = self, .touid = 7004, .result = 1});
    // Good and bad entries are mixed on purpose. Of the ranks only 7001 with "5" can be read: "2"
    // is no object and "many" is no number. Of the seven casts, "AAAA" is no stamp, "junk" is no
    // object and the proposal from 7002 to 7003 concerns others, which leaves four.
    script[14] = fmt::format(
        R"({{"ResultCode":0,"c":14,"ResultDetail":0,"LikeCount":2,
            "LikeRankList":{{"1":{{"7001":"5"}},"2":7,"3":{{"7002":"many"}}}},
            "CastList":{{"1":{},"2":{},"3":"junk","4":{},"5":{},"6":{},"7":{}}}}})",
        cast(3, 7001, stamp), cast(3, 7001, "AAAA"), cast(4, 7001, asked), cast(4, 7002, forged), cast(4, 7004, yes),
        cast(6, 7005, ""));
    stepUntil([&] { return !town.heard.empty(); }, 10);
    const auto& actions = *town.heard[0].actions;
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(std::any_cast<StampData>(actions[0].data).sId, 3);
    EXPECT_EQ(std::any_cast<ProposeData>(actions[1].data).fromuid, 7001);
    // The surviving actions keep the order of the list, and a castId is the letter c followed by
    // the cast's uid.
    EXPECT_EQ(actions[2].castId, "c7004");
    EXPECT_EQ(actions[3].actionId, 6);
    ASSERT_EQ(town.heard[0].ranks->size(), 1u);
    EXPECT_EQ(town.heard[0].ranks->front().like, 5);
    // Only the proposal from 7004's entry has result 1, so 63 is sent once; the one still waiting
    // for the player's answer adds nothing.
    EXPECT_EQ(commands(), (std::vector<int>{14, 63})) << "an accepted proposal is counted";
    EXPECT_EQ(lastSent(63)["a"], "2");
    EXPECT_EQ(Lib::ManagerObject::player->like, 2);

    script[14] = R"({"ResultCode":0,"c":14,"ResultDetail":0,"LikeCount":2,"CastList":[]})";
    stepUntil([&] { return town.heard.size() == 2; }, 10);
    // The two lists differ when they cannot be used: a CastList of the wrong shape leaves actions
    // without a value, while a missing LikeRankList gives ranks that are present but empty.
    EXPECT_FALSE(town.heard[1].actions) << "a cast list that is no object is no list";
    EXPECT_TRUE(town.heard[1].ranks && town.heard[1].ranks->empty());
    EXPECT_TRUE(panel.codes.empty());
}

TEST_F(TownTest, AnExpiredStayTellsTheTownThatThePlayerLeftAndEndsThePoll) {
    enter();
    // ResultCode 0 with ResultDetail 1 is a successful exchange that reports the end of the stay,
    // so no error panel is involved and the detail has to be looked at separately.
    script[14] = R"({"ResultCode":0,"c":14,"ResultDetail":1})";
    stepUntil([&] { return !town.heard.empty(); }, 10);
    const auto& leave = *town.heard[0].actions;
    ASSERT_EQ(leave.size(), 1u);
    // The expiry reaches the town as an ordinary action, number 2, under the player's own castId.
    // Ranks stay without a value here, unlike in a normal poll.
    EXPECT_EQ(leave[0].actionId, 2);
    EXPECT_EQ(leave[0].castId, fmt::format("c{}", Lib::ManagerObject::app.userId));
    EXPECT_FALSE(town.heard[0].ranks);
    commands();
    // Twelve seconds would hold two polls at the usual interval, so silence shows that the poll
    // has ended and is not merely late.
    host.step(60 * 12);
    EXPECT_TRUE(commands().empty());
}

TEST_F(TownTest, ARefusedMoveAnswersWhyAndEndsThePoll) {
    const TownInfoData info = enter();
    // The id belongs to nobody the player knows; the refusal comes back as the text in the
    // answer's data, and the request carries the target in "o".
    const auto moved = call("MoveTown", {424242, info});
    ASSERT_TRUE(moved);
    EXPECT_FALSE(moved->success);
    EXPECT_EQ(moved->data.as<std::string>(), "nofriend");
    EXPECT_EQ(lastSent(14)["a"], "1");
    EXPECT_EQ(lastSent(14)["o"], 424242);
    commands();
    host.step(60 * 12);
    EXPECT_TRUE(commands().empty()) << "a refused move does not start the poll again";

    // The first refusal ended the poll, so it is started again; otherwise the silence after the
    // second refusal would prove nothing.
    call("ReadyTown", {townRoot()});
    // Detail 3 on the same command is turned into "townmax", again as an answer with success false
    // and not as an error code.
    script[14] = R"({"ResultCode":0,"c":14,"ResultDetail":3})";
    const auto full = call("MoveTown", {7001, info});
    ASSERT_TRUE(full);
    EXPECT_FALSE(full->success);
    EXPECT_EQ(full->data.as<std::string>(), "townmax");
    commands();
    host.step(60 * 12);
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(panel.codes.empty());
}

TEST_F(TownTest, LeavingTakesTwoSecondsAndChangesToTheGateScene) {
    TownInfoData info = enter();
    info.shopId = 3;
    // send returns at once with a list that fills when the answer arrives, which lets the test
    // look at the state halfway through.
    auto answers = send("ExitTown", {std::string("Minigame2"), info});
    // After one second the town is already destroyed but no answer has come. The next 80 frames
    // bring the total to 140, past the 120 frames of the two-second wait.
    host.step(60);
    EXPECT_EQ(town.destroyed, 1);
    EXPECT_TRUE(answers->empty());
    host.step(80);
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_EQ(lastSent(14)["a"], "2");
    ASSERT_FALSE(viewer.asked.empty());
    EXPECT_EQ(viewer.asked.back().operation, "change");
    EXPECT_EQ(viewer.asked.back().label, "Minigame2");
    // The shop number set above travels to the scene as the second parameter.
    EXPECT_EQ(viewer.asked.back().parameter[1].as<int>(), 3);
    commands();
    host.step(60 * 12);
    EXPECT_TRUE(commands().empty()) << "no poll after leaving";
    EXPECT_TRUE(town.heard.empty());
}

TEST_F(TownTest, StampsLikesAndProposalsReachTheServerOrTheComputerRunUser) {
    const TownInfoData info = enter();
    const auto stamped = call("PutStamp", {StampData{.sId = 2, .time = 0, .area = 0}});
    ASSERT_TRUE(stamped && stamped->success);
    EXPECT_EQ(PrefsUtils::DeserializeBase64url<StampData>(lastSent(14)["d"].get<std::string>()).sId, 2);

    const UserPtr npc = info.npcusers[3];
    ASSERT_TRUE(call("SendLike", {npc})->success);
    // One like moves both counters: like goes from 0 to 1 and likeRemain from 10 to 9. The town is
    // told the id, 4 for index 3.
    EXPECT_EQ(npc->like, 1);
    EXPECT_EQ(npc->likeRemain, 9);
    EXPECT_EQ(town.liked, std::vector<int>{4});

    commands();
    // The proposal is sent without waiting because the answer and the character's reply arrive at
    // different times, and the order of the two is what is checked.
    auto proposal = send("SendPropose", {Lib::ManagerObject::player, 0, npc, 0});
    stepUntil([&] { return !proposal->empty(); }, 5);
    EXPECT_TRUE(town.heard.empty()) << "the answer comes first, the character's reply 2 s later";
    stepUntil([&] { return !town.heard.empty(); }, 5);
    const auto& reply = (*town.heard[0].actions)[0];
    EXPECT_EQ(reply.actionId, 4);
    EXPECT_EQ(reply.castId, "c4");
    // The character may accept or decline, so the expected list follows the reply: 63 goes out
    // once for the proposal and a second time only when the result is 1.
    const int result = std::any_cast<ProposeData>(reply.data).result;
    EXPECT_EQ(commands(), (result == 1 ? std::vector<int>{63, 63} : std::vector<int>{63}));
    EXPECT_EQ(town.proposed, std::vector<int>{4});
    EXPECT_TRUE(panel.codes.empty());
}

TEST_F(TownTest, AnAnswerAfterTheStayExpiredStillSucceedsAndTheTownIsToldToLeave) {
    enter();
    // The same detail that ends a poll is given to the reply of an answered proposal. The answer
    // still counts as a success with true as its data, and the leave action is delivered beside
    // it.
    script[14] = R"({"ResultCode":0,"c":14,"ResultDetail":1})";
    const ProposeData proposal{.fromuid = 7001, .touid = Lib::ManagerObject::app.userId, .result = 1};
    const auto answered = call("SendProposeRes", {proposal});
    ASSERT_TRUE(answered);
    EXPECT_TRUE(answered->success);
    EXPECT_TRUE(answered->data.as<bool>());
    // The answer is addressed to the one who proposed, taken from fromuid.
    EXPECT_EQ(lastSent(14)["o"], 7001);
    ASSERT_EQ(town.heard.size(), 1u);
    EXPECT_EQ((*town.heard[0].actions)[0].actionId, 2);
    commands();
    host.step(60 * 12);
    EXPECT_TRUE(commands().empty()) << "the time-out ends the poll";
}

TEST_F(TownTest, SavingAComputerRunUsersProfileNamesNoTypeAndNoToy) {
    const TownInfoData info = enter();
    const UserPtr npc = info.npcusers[2];
    // Even one that carries a toy's type and key, as a character from the toy's sheet can.
    npc->utype = UserType::RUX2;
    // Type and key are set so that the zeros expected below can come only from the user being
    // computer-run, not from fields that were empty anyway.
    npc->toyKey = "TOYKEY01";
    script[50] = R"({"ResultCode":0,"c":50,"ResultDetail":0})";
    const auto saved = call("ExchangeProfile", {Lib::ManagerObject::player, npc});
    ASSERT_TRUE(saved && saved->success) << ::testing::PrintToString(panel.codes);
    EXPECT_EQ(lastSent(50)["o"], npc->id());
    EXPECT_EQ(lastSent(50)["k"], 0);
    EXPECT_EQ(lastSent(50)["i"], "0");
}

TEST_F(TownTest, ProfilesAndEventScenesAreAddedOverTheTown) {
    const TownInfoData info = enter();
    // send is used and not call, since neither of these commands gives an answer to wait for.
    auto profile = send("ViewTownProfile", {info.npcusers[0], 2, true, 5});
    host.step(30);
    EXPECT_TRUE(commands().empty()) << "nothing is fetched for a computer-run user";
    ASSERT_FALSE(viewer.asked.empty());
    EXPECT_EQ(viewer.asked.back().label, "Profile_town");
    EXPECT_EQ(viewer.asked.back().parameter.size(), 4);

    send("ViewTownEvent", {std::string("spring"), 3});
    host.step(30);
    EXPECT_EQ(viewer.asked.back().label, "TownEvent_spring");
    EXPECT_EQ(viewer.asked.back().parameter[1].as<int>(), 3);
    // The event's own number is the second parameter; the first is a RewardData with its default
    // kind.
    EXPECT_EQ(viewer.asked.back().parameter[0].as<RewardData>().kind, RewardKind{});
    EXPECT_TRUE(profile->empty()) << "neither answers";
}

TEST_F(TownTest, TheGateAsksWhetherThePartyOrTheEventShopIsStillOpen) {
    TownInfoData info = enter();
    // The party is asked about under the name that entering the town gave as partyAssetKey, while
    // 99 is a shop the server does not hold open, which gives the code 6.
    info.eventShopId = 99;
    const auto party = call("UpdateTownInfo", {std::string("MachiCon"), info});
    ASSERT_TRUE(party && party->success) << "the server holds a party";
    const auto shop = call("UpdateTownInfo", {std::string("Minigame2"), info});
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->success);
    EXPECT_EQ(shop->data.as<int>(), 6);
    const auto done = call("EndTutorial", {1});
    ASSERT_TRUE(done && done->success);
    EXPECT_EQ(lastSent(65)["f"], 1);
    EXPECT_EQ(lastSent(65)["a"], "1");
}

}  // namespace
}  // namespace Rux2App::testing
