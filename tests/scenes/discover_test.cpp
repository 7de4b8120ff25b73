/*
 * Plays the treasure search from the tap on the search button to the way back, on the headless
 * host. Each test chooses the server's answer with answer() before it searches, because the
 * handler has to be in place when the call goes out, and then waits for the view, dialog or text
 * which that answer leads to. Between them the tests cover an item with an achievement, points
 * that are answered late, two kinds of refusal and an empty result.
 */
#include <gtest/gtest.h>

#include "frame/game_event_handler.h"
#include "scenes/home/discover/discover_layout.h"
#include "scenes/home/discover/discover_main.h"
#include "tests/scenes/scene_fixture.h"

namespace Rux2App::testing {
namespace {

using Discover::DiscoverMain;

/// The treasure search, entered from the item box, over a connector whose answer each test chooses.
class DiscoverTest : public SceneTest {
protected:
    DiscoverTest() {
        // The item box is made the current view first, so that the search has a place to go back
        // to; the last test checks that it lands there.
        ManagerObject::view->change("ItemBox", {});
        settle();
        open("Discover", Discover::buildDiscoverScene);
    }
    /// The next search answers this, after `wait` seconds.
    void answer(bool success, engine::Value data, float wait = 0.3f) {
        // The answer is captured by value because the handler runs after answer() has returned.
        serve("SearchTreasure", [success, data](GameCall& call) { call.answer(success, data); }, wait);
    }
    DiscoverMain& main() { return *play.find("Canvas")->get<DiscoverMain>(); }
    bool overlayUp() { return scenes().find("Achieve_Clear") != nullptr; }
    void dropOverlay() {
        GameEventHandler::OnRemoveSceneEvent.raise("Achieve_Clear");
        settle();
    }
};

// The same item goes in whatever the kind, so an answer of points carries the wand too.
// Achievement ids count from 1, and 0 achievements leaves the list empty, which is why the points
// test expects no overlay.
Model::SearchTreasureData found(Model::RewardKind kind, int achievements) {
    Model::SearchTreasureData data;
    data.treasures.push_back({"Sakura Park", {kind, 300, {.id = 4, .code = "nv010004", .title = "Star wand"}}});
    for (int i = 0; i < achievements; ++i) data.achieves.push_back({.aid = i + 1, .atitle = "First find"});
    return data;
}

TEST_F(DiscoverTest, FindsATreasureAndAnnouncesTheAchievementsOnce) {
    play.screenshot("Discover");
    answer(true, found(Model::RewardKind::ITEM, 1));
    ASSERT_TRUE(play.tap("ButtonSearch"));
    EXPECT_EQ(main().view(), 2);
    play.step(20);
    play.screenshot("Discover-search");
    // View 3 is the found treasure; the item dialog comes up over it only later, so the two are
    // waited for one after the other.
    ASSERT_TRUE(play.waitFor([&] { return main().view() == 3; }, 300, "the treasure to be found"));
    play.step(30);
    play.screenshot("Discover-found");
    ASSERT_TRUE(play.waitFor([&] { return main().dialog() == 1; }, 300, "the item dialog"));
    play.step(2);
    EXPECT_TRUE(play.showsText("Star wand"));
    EXPECT_TRUE(play.showsText("Sakura Parkのお宝を発見しました"));
    EXPECT_FALSE(overlayUp()) << "the achievements wait for the way back";
    ASSERT_TRUE(play.tap("Canvas/GetItemDialog/Panel/Close"));
    ASSERT_TRUE(play.waitFor([&] { return main().view() == 1; }, 60, "the top view"));
    settle();
    EXPECT_TRUE(overlayUp());
    dropOverlay();
    EXPECT_FALSE(overlayUp());

    // A later search that fails does not announce them again.
    answer(false, 2);
    ASSERT_TRUE(play.tap("ButtonSearch"));
    // Code 2 leads to dialog 3, the SearchFailed panel. Code 1, in the last test, leads to the
    // LocationOff panel instead.
    ASSERT_TRUE(play.waitFor([&] { return main().dialog() == 3; }, 300, "the failed search"));
    ASSERT_TRUE(play.tap("Canvas/SearchFailed/Panel/Close"));
    settle();
    EXPECT_EQ(main().view(), 1);
    EXPECT_FALSE(overlayUp());
}

TEST_F(DiscoverTest, PointsAnsweredAfterTheCheckPointShowAtTheNextOne) {
    // The 100 steps below must end before these 2.5 seconds do, or the answer would be in when the
    // state is checked.
    answer(true, found(Model::RewardKind::NUVLI_PT, 0), 2.5f);
    ASSERT_TRUE(play.tap("ButtonSearch"));
    play.step(100);
    EXPECT_EQ(main().state(), DiscoverMain::State::Searching) << "the first check point passes unanswered";
    ASSERT_TRUE(play.waitFor([&] { return main().dialog() == 2; }, 600, "the points dialog"));
    play.screenshot("Discover-points");
    ASSERT_TRUE(play.tap("Canvas/GetNuvliDialog/Panel/Close"));
    ASSERT_TRUE(play.waitFor([&] { return main().view() == 1; }, 60, "the top view"));
    EXPECT_FALSE(overlayUp());
}

TEST_F(DiscoverTest, LocationOffOrRefusedIsToldAndARetrySearchesAgain) {
    answer(false, 1);
    ASSERT_TRUE(play.tap("ButtonSearch"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Turn on location"); }, 300, "the location message"));
    play.screenshot("Discover-location-off");
    ASSERT_TRUE(play.tap("Canvas/LocationOff/Panel/Close"));
    EXPECT_EQ(main().view(), 1);
    // Closing the message has to bring back both the top view and the idle state, since the next
    // search starts from there.
    EXPECT_EQ(main().state(), DiscoverMain::State::Idle);

    answer(false, 2);
    ASSERT_TRUE(play.tap("ButtonSearch"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Your place could not be found."); }, 300, "the refusal"));
    // The answer is swapped while the failure message is still up, so the retry meets a success
    // without treasures.
    answer(true, Model::SearchTreasureData{});
    // Empties the record of sent calls, so that the check after the retry sees the retry's search
    // alone and would notice a second one.
    takeSent();
    ASSERT_TRUE(play.tap("Canvas/SearchFailed/Panel/Retry"));
    EXPECT_EQ(takeSent("SearchTreasure"), std::vector<std::string>{"SearchTreasure:"});
    EXPECT_EQ(main().view(), 2) << "the search plays on";
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("No treasure here today."); }, 300, "nothing found"));
    ASSERT_TRUE(play.tap("Canvas/NothingFound/Panel/Close"));
    ASSERT_TRUE(play.tap("Canvas/View1/Back"));
    settle();
    EXPECT_TRUE(current("ItemBox"));
}

}  // namespace
}  // namespace Rux2App::testing
