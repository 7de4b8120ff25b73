// The offline connector of the test scenes: fixture answers, with no server, for the layouts that scenes send.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/view/view_manager_driver.h"
#include "scenes/games/minigame1/minigame1.h"
#include "tests/scenes/devtools_fixture.h"

namespace Rux2App::testing {
namespace {

using namespace Lib;
using namespace Lib::Model;

// Every test talks to the connector through ask(). The constructor waits for the services first,
// because ask() uses ManagerObject::connect at once.
class OfflineConnectorTest : public DevToolsTest {
protected:
    OfflineConnectorTest() { waitForServices(); }

    // `answered` is kept apart from `ok` so that a refusal can be told from silence: a refused
    // call has answered true and ok false, an unanswered one has both false.
    struct Answer {
        bool answered = false;
        bool ok = false;
        engine::Value data;
    };
    /// Sends the call and steps until it is answered or `frames` have passed.
    Answer ask(const std::string& label, engine::Values parameter, int frames = 120) {
        // Shared with the callback, since an answer may arrive after the frames have run out and
        // ask() has returned. The callback's own reference keeps the struct alive for that late
        // write.
        auto answer = std::make_shared<Answer>();
        auto call = Events::GameCall::create(label, std::move(parameter));
        // Added before the call is sent, so that an answer given during send() is not missed.
        call->add([answer](bool ok, const engine::Value& data) { *answer = {true, ok, data}; });
        ManagerObject::connect->send(call);
        play.host().stepUntil([answer] { return answer->answered; }, frames);
        // Returns a copy, so a late answer cannot change what the test already holds.
        return *answer;
    }
};

TEST_F(OfflineConnectorTest, ThePartysResultTakesTheLayoutTheSceneSends) {
    const Answer room = ask("GetRoomInfo", {0});
    ASSERT_TRUE(room.ok);
    const PartyData& party = room.data.as<PartyData>();
    EXPECT_EQ(party.playerIndex, 0);
    EXPECT_EQ(party.coraboCharaIndex, 7);
    // The first layout passes the whole party and a list of two AskData, and two entries are
    // expected in ansList.
    const Answer live = ask("GetRoomResult", {party, std::vector<AskData>{{}, {}}});
    ASSERT_TRUE(live.ok);
    EXPECT_EQ(live.data.as<PartyResultData>().members.size(), 8u);
    EXPECT_EQ(live.data.as<PartyResultData>().ansList.size(), 2u);
    // The second layout spells out the room id, another number and the members. The id 1 must come
    // back in the result, where the first layout took it from the party.
    const Answer older = ask("GetRoomResult", {1, 0, party.members});
    ASSERT_TRUE(older.ok);
    EXPECT_EQ(older.data.as<PartyResultData>().roomId, 1);
    EXPECT_FALSE(ask("GetRoomResult", {"nonsense"}).ok);
}

TEST_F(OfflineConnectorTest, RewardsProfilesAndPassCodes) {
    EXPECT_TRUE(ask("GetEventReward", {43, 2}).ok) << "the town's own layout";
    EXPECT_TRUE(ask("GetEventReward", {2}).ok);
    EXPECT_EQ(ask("GetEventReward", {}).data.toString(), "failed parameter. format:[int].");

    // Emptied first because the calls add to the player's book: each one appends ids 1 and 2, so
    // three calls give 1, 2, 1, 2, 1, 2.
    ManagerObject::player->profiles.reset();
    for (int i = 0; i < 3; ++i) ask("GetProfiles", {});
    ASSERT_TRUE(ManagerObject::player->profiles);
    std::vector<int> ids;
    for (const ProfileBookData& entry : *ManagerObject::player->profiles) ids.push_back(entry.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 1, 2, 1, 2}));

    const Answer refused = ask("PassIn", {std::string("２３x")});
    EXPECT_FALSE(refused.ok);
    // A refusal carries its message as the answer's data, and the player's type is checked next to
    // show that nothing was changed.
    EXPECT_EQ(refused.data.toString(), "passward failed character");
    EXPECT_EQ(ManagerObject::player->utype, UserType::RUX2);
    EXPECT_TRUE(ask("PassIn", {std::string("")}).ok);
    // Accepting a code alters the player as well as answering: the type moves from RUX2 to RUX and
    // the first character becomes number 9.
    EXPECT_EQ(ManagerObject::player->utype, UserType::RUX);
    EXPECT_EQ(ManagerObject::player->chara1->id(), 9);
}

TEST_F(OfflineConnectorTest, ToysAreLinkedUpToThree) {
    // The toys belong to the shared app state, so the count is only meaningful from an empty list.
    ManagerObject::app.toys.clear();
    // The fourth call is still answered with success but links nothing more, which leaves three
    // toys and linkToyId at 3.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(ask("BLEGetChara", {}).ok);
    EXPECT_EQ(ManagerObject::app.toys.size(), 3u);
    EXPECT_EQ(ManagerObject::player->linkToyId, 3);
    EXPECT_EQ(ManagerObject::player->chara1->id(), 16);
    EXPECT_EQ(ManagerObject::player->pet->id(), 700);
}

TEST_F(OfflineConnectorTest, TheTownIsEnteredFromTheBuiltPackagesAndItsProfileOpens) {
    // Entering loads from the built packages, so it gets 600 frames where the other calls make do
    // with 120.
    const Answer town = ask("EnterTown", {engine::Handle<engine::Node>()}, 600);
    ASSERT_TRUE(town.ok);
    // The answer is a list of values, and the town's information is its second entry.
    const TownInfoData& info = town.data.as<engine::Values>()[1].as<TownInfoData>();
    EXPECT_EQ(info.npcusers.size(), 40u);
    EXPECT_TRUE(info.ab_season) << "season 2 is built";
    EXPECT_TRUE(ask("ExitTown", {std::string("Home")}).ok);

    // The profile of a town user goes to the live overlay, with what the town handed over, and is never answered.
    std::vector<std::string> lines;
    // The tap has to be in place before the profile is asked for. `lines` is declared ahead of it
    // and so outlives it, as the callback writes there.
    engine::Log::Tap tap([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    engine::Node& views = play.engine().scenes().active()->create("Views");
    auto& driver = views.add<View::ViewManagerDriver>();
    // Puts a real driver in the view's place, so the request reaches ViewManagerDriver and leaves
    // the log line looked for below.
    ManagerObject::view.set(driver, driver);
    // Here the lack of an answer is the expected outcome, so 30 frames are waited out in full.
    EXPECT_FALSE(ask("ViewTownProfile", {info.npcusers[0], 0}, 30).answered);
    EXPECT_NE(
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& line) { return line.starts_with("ViewManagerDriver.add:Profile_town:"); }),
        lines.end());
}

TEST_F(OfflineConnectorTest, TheCatchGameShowsTheScoreTheConnectorAnswers) {
    ManagerObject::view->change("Minigame1", {});
    // Both conditions are needed, since the button may already be active while the loading cover
    // still lies over it.
    ASSERT_TRUE(play.waitFor(
        [this] {
            return nuvlet::testing::shows(play, "Button_red_start") &&
                   !nuvlet::testing::shows(play, "TestRegister/Loading/Cover");
        },
        900, "the title, with the loading cover gone"));
    ASSERT_TRUE(play.tap("Button_red_start"));
    ASSERT_TRUE(play.waitFor([this] { return nuvlet::testing::shows(play, "Button_yameru"); }, 900, "the play"));
    ASSERT_TRUE(play.tap("Button_yameru"));
    // The game scored nothing; this connector answers every result with 928, and the result counts up to that.
    ASSERT_TRUE(play.waitFor([this] { return play.showsText("928"); }, 60 * 30, "the answered score"));
    const auto* game = play.engine().scenes().find("Minigame1")->find("Canvas")->get<MiniGame1::MiniGame1>();
    // The answered number must replace the game's own score as well as stand in the result, not
    // merely appear as text.
    EXPECT_EQ(game->score(), 928);
    EXPECT_EQ(game->result().score, 928);
}

}  // namespace
}  // namespace Rux2App::testing
