/*
 * Plays the proposal overlay over a stub town until it ends in one of two ways: an ExitTown call
 * that leads to the wedding, or a request to remove the overlay. The first value passed in decides
 * the course: with 1 the player proposes and the overlay waits for the town's message, with 0 the
 * answer is already known and stands in the second value. Tests read the outcome from the
 * connector's calls and from the recorded removal labels. The town here only records those labels,
 * so a test that opens several overlays deletes each one itself and clears the list in between.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "frame/game_event_handler.h"
#include "frame/interfaces/message_handler.h"
#include "scenes/home/propose/propose_layout.h"
#include "tests/scenes/stage_fixture.h"

namespace Rux2App::testing {
namespace {

using namespace engine;
using Lib::Model::UserPtr;

class ProposeTest : public StageTest {
protected:
    ProposeTest() {
        play.engine().scenes().define("Propose", Propose::buildPropose);
        defineStub("Town");
        open("Town", {});
        Lib::Events::GameEventHandler::OnRemoveSceneEvent.add(
            *connector, [this](const std::string& label) { removed.push_back(label); });
        visitor = townUser(52, 15, 1);
    }

    /// Lays the overlay over the town and waits until both figures stand on the stage.
    void propose(Values parameter) {
        view->add("Propose", std::move(parameter));
        settle();
        ASSERT_TRUE(play.waitFor([&] { return shows("EventWait"); }, 600, "the stage"));
    }
    /// What the town does with a proposal answer from its poll.
    void townHears(const std::string& message) {
        // The overlay must still be loaded. The message is offered to its root objects only, and
        // roots without a handler are skipped.
        Scene* overlay = play.engine().scenes().find("Propose");
        ASSERT_NE(overlay, nullptr);
        for (Node& root : overlay->roots())
            if (auto* handler = root.get<Lib::Events::IMessageHandler>()) handler->OnReceiveMessage("Town", message);
    }

    UserPtr visitor;
    std::vector<std::string> removed;
};

TEST_F(ProposeTest, AnAcceptedProposalIsAskedAnsweredAndLeavesForTheWedding) {
    // The visitor has no twin: the first character is asked, and the wedding hears index 0.
    propose({1, 0, UserPtr(player), 0, visitor, 1, 3});
    ASSERT_EQ(connector->count("SendPropose"), 1);
    EXPECT_TRUE(play.showsText("・・・"));
    // Five seconds at 60 steps each without an answer: the proposal must not start by itself. Only
    // the message below sets it going.
    play.step(60 * 5);
    EXPECT_FALSE(shows("fukidashi_right_en")) << "the proposer waits for the answer";
    townHears("propose_ok");
    ASSERT_TRUE(play.waitFor([&] { return shows("fukidashi_right_en"); }, 60 * 12, "the proposal"));
    EXPECT_FALSE(shows("Button_blue_modoru"));
    play.screenshot("Propose");
    ASSERT_TRUE(play.waitFor([&] { return shows("fukidashi_left2_en"); }, 60 * 12, "the acceptance"));
    play.step(30);
    play.screenshot("Propose_accepted");
    shotsOfEveryShape("Propose_accepted");
    ASSERT_TRUE(play.waitFor([&] { return connector->count("ExitTown") == 1; }, 60 * 10, "the way to the wedding"));
    const Values& exit = connector->last("ExitTown")->parameter();
    EXPECT_EQ(exit[0].as<std::string>(), "Marriage");
    const Values& wedding = exit[1].as<Values>();
    EXPECT_EQ(wedding[0].as<int>(), 1);
    EXPECT_EQ(wedding[1].as<UserPtr>(), UserPtr(player));
    EXPECT_EQ(wedding[3].as<UserPtr>(), visitor);
    // The list passed in asked for index 1, but the visitor has only a first character, so 1
    // becomes 0 on the way to the wedding.
    EXPECT_EQ(wedding[4].as<int>(), 0);
    EXPECT_TRUE(removed.empty());
}

// Three ways to the same end. A refusal and a silence of 30 seconds both play the refusal, while
// the back button closes the overlay without it.
TEST_F(ProposeTest, ARefusalNoAnswerOrTheBackButtonCloseTheOverlay) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool refusalShown;
    };
    const Case cases[] = {
        {"refused", [this] { townHears("propose_ng"); }, true},
        {"no answer", [this] { play.step(60 * 30); }, true},
        {"back",
         [this] {
             ASSERT_TRUE(play.tap("Button_blue_modoru"));
             play.step(2);
             EXPECT_FALSE(shows("Button_blue_modoru")) << "a second tap finds nothing to press";
         },
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        removed.clear();
        propose({1, 0, UserPtr(player), 1, visitor, 0, 3});
        each.act();
        // Remembers that the refusal was seen at some point, since it need not be on show any more
        // when the overlay asks to go.
        bool refusal = false;
        ASSERT_TRUE(play.waitFor(
            [&] {
                // Taken once, on the first sight of the refusal. The condition itself advances the
                // scene by 80 steps here, so the picture shows it further along.
                if (!refusal && shows("fukidashi_left_en") && std::string(each.what) == "refused") {
                    play.step(80);
                    play.screenshot("Propose_refused");
                }
                refusal = refusal || shows("fukidashi_left_en");
                return !removed.empty();
            },
            60 * 40, "the overlay to close"));
        EXPECT_EQ(refusal, each.refusalShown);
        // Comparing the whole list also catches a second removal request, which a mere check for
        // the label would miss.
        EXPECT_EQ(removed, std::vector<std::string>{"Propose"});
        EXPECT_EQ(connector->count("ExitTown"), 0);
        view->Delete("Propose");
        settle();
    }
}

TEST_F(ProposeTest, AnAnswerThePlayerGaveIsPlayedWhateverTheTownHearsMeanwhile) {
    // The player said no to the visitor; a late "yes" from the town changes nothing.
    propose({0, 0, UserPtr(player), 0, visitor, 0, 3});
    EXPECT_EQ(connector->count("SendPropose"), 0);
    townHears("propose_ok");
    ASSERT_TRUE(play.waitFor([&] { return !removed.empty(); }, 60 * 30, "the refusal to end"));
    EXPECT_EQ(connector->count("ExitTown"), 0);

    // The first removal label would otherwise still be in the list while the second overlay runs.
    removed.clear();
    view->Delete("Propose");
    settle();
    propose({0, 1, UserPtr(player), 0, visitor, 0, 3});
    ASSERT_TRUE(play.waitFor([&] { return connector->count("ExitTown") == 1; }, 60 * 30, "the wedding"));
    // The wedding's first value repeats the overlay's: 0 here, where the player was asked, and 1
    // in the test where the player proposed.
    EXPECT_EQ(connector->last("ExitTown")->parameter()[1].as<Values>()[0].as<int>(), 0);
}

}  // namespace
}  // namespace Rux2App::testing
