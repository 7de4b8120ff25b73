// The order game, played by taps against the stand-in server: the event's café answered as fast as a finger can,
// a wrong answer, the parents' game with its chest and the prize in the item box, a café without its pictures, and
// closed games.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/games/minigame2/minigame2.h"
#include "tests/play/games_player.h"

namespace nuvlet::testing {
namespace {

using Rux2App::Arcade::statusJobCount;
using Rux2App::Arcade::statusResult;
using Rux2App::MiniGame2::MiniGame2;
using Rux2App::MiniGame2::statusGameCount;

// finishShow() taps this only in results that stop to show a reward panel.
constexpr const char* closeReward = "Canvas/itemget/Button_blue_tojiru";

// Comes back null until both the scene and its Canvas exist, so a caller can ask before the game
// has opened. The lookup goes through the scene list each time and nothing is cached here.
MiniGame2* game(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("Minigame2");
    engine::Node* canvas = scene ? scene->find("Canvas") : nullptr;
    return canvas ? canvas->get<MiniGame2>() : nullptr;
}

// The helpers build on one another: open() sets `mini` and `button`, start() taps that button and
// waits for play, and serveAsFastAsPossible() and finishShow() then read the running game through
// `mini`. A test that skips open() has neither.
class OrderGame : public ::testing::Test {
protected:
    // The return type has to stay void, because gtest's ASSERT macros return from the function
    // they stand in without a value. For the same reason a failed assertion here ends open() and
    // not the test that called it.
    void open(engine::Values parameter, const char* playButton) {
        ASSERT_TRUE(reachHome(app));
        giveCharacters(13, 12);
        ASSERT_TRUE(openScene(app, "Minigame2", std::move(parameter)));
        mini = game(play());
        ASSERT_NE(mini, nullptr);
        button = playButton;
        // The play button differs between the café and the parents' game, so its appearance
        // doubles as the sign that the right title is up.
        ASSERT_TRUE(play().waitFor([this] { return shows(play(), button); }, 600, "the title"));
    }
    Harness& play() { return app.play(); }

    void start() {
        ASSERT_TRUE(play().tap(button));
        ASSERT_TRUE(play().waitFor([this] { return mini->state() == statusJobCount::Play; }, 600, "the play"));
    }
    /// Taps the right treat in the first frame it can be read, until the game ends; the longest the queue took to
    /// move on comes back.
    int serveAsFastAsPossible(const char* shot = nullptr) {
        // `advance` counts consecutive passes spent in QueueAdvances and falls back to 0 in any
        // other state. Three such passes followed by AwaitTap give 1, 2, 3, 0, and leave
        // longestAdvance at 3.
        int longestAdvance = 0, advance = 0, frames = 0;
        // The limit of 70 * 60 = 4200 passes lies above the game's 60 second clock, so a normal
        // game ends by itself and a stuck one still lets the test go on to its checks.
        while (mini->state() == statusJobCount::Play && frames++ < 70 * 60) {
            advance = mini->gameState() == statusGameCount::QueueAdvances ? advance + 1 : 0;
            longestAdvance = std::max(longestAdvance, advance);
            if (mini->gameState() == statusGameCount::AwaitTap) {
                // A negative item means that the order cannot be read yet, and the loop then steps
                // one frame and looks again.
                const int item = orderShown(play(), true);
                if (item >= 0) {
                    // The picture waits for the menu to have grown to six treats. Clearing `shot`
                    // afterwards keeps later orders from taking it again.
                    if (shot && mini->menuSize() == 6) {
                        play().screenshot(shot);
                        shot = nullptr;
                    }
                    // Items count from 0 but the menu's nodes from 1, so item 0 is tapped as
                    // menu1.
                    play().tap("Canvas/game/menu/menu" + std::to_string(item + 1));
                    // Skips the step below, so the state is read again straight after the tap and
                    // no extra frame is lost between answers.
                    continue;
                }
            }
            play().step();
        }
        return longestAdvance;
    }
    // The waiting condition also does the work: on each check it closes overlays, taps the reward
    // panel away if the result stops there, and reports success once the back button can be used.
    // A result without that stop passes through the same code untouched.
    bool finishShow() {
        return play().waitFor(
            [this] {
                closeOverlays(play());
                // The step alone is not enough for a tap: the button must show and no overlay may
                // remain, otherwise the check simply comes round again.
                if (mini->resultStep() == statusResult::AwaitClose && overlaysGone(play()) &&
                    shows(play(), closeReward))
                    play().tap(closeReward);
                return mini->resultStep() == statusResult::AwaitBack && overlaysGone(play()) &&
                       shows(play(), "Button_blue_modoru");
            },
            60 * 60, "the result's back button");
    }

    AppPlayer app;
    // Borrowed from the scene's canvas, never deleted here. It is of use only while the scene that
    // open() entered is still there.
    MiniGame2* mini = nullptr;
    const char* button = "";
};

TEST_F(OrderGame, TheEventCafeServedAsFastAsPossibleNeverStallsAndPaysEventPoints) {
    open({"Town", 3}, "Canvas/colaboshop/Button_red_b_game");
    EXPECT_EQ(mini->guests(), 12) << "the event's guests";
    play().step(10);
    play().screenshot("Minigame2-title");
    // Taken before the first tap, since the game's payment changes this same player balance.
    const int pointsBefore = Rux2App::Lib::ManagerObject::player->evp;
    // The steps of start() are written out here because the test has to stop at the Ready sign,
    // between the title and the play, for its picture.
    ASSERT_TRUE(play().tap(button));
    ASSERT_TRUE(play().waitFor([this] { return shows(play(), "Canvas/start/Ready"); }, 600, "the start"));
    play().step(90);
    play().screenshot("Minigame2-start");
    ASSERT_TRUE(play().waitFor([this] { return mini->state() == statusJobCount::Play; }, 600, "the play"));
    EXPECT_TRUE(played(play(), "bgm22"));

    const int longest = serveAsFastAsPossible("Minigame2-play");
    // serveAsFastAsPossible() returns frames, and 2 * 60 = 120 of them make the two seconds.
    EXPECT_LT(longest, 2 * 60) << "the queue moves on within two seconds of every answer";
    // Three answers at each of the four values come to 30 + 60 + 150 + 300 = 540 points.
    EXPECT_GE(mini->score(), 3 * 10 + 3 * 20 + 3 * 50 + 3 * 100) << "twelve right answers and more in a minute";
    EXPECT_TRUE(played(play(), "se28")) << "the right answer's sound";

    ASSERT_TRUE(finishShow());
    play().step(40);
    play().screenshot("Minigame2-result");
    EXPECT_TRUE(mini->result().rewardFlag);
    EXPECT_FALSE(played(play(), "se30")) << "the café's result drops no chest";
    const int pointsAfter = Rux2App::Lib::ManagerObject::player->evp;
    EXPECT_GT(pointsAfter, pointsBefore) << "the café pays in event points";
    // The result's eventPoint is the player's new balance, not the gain from this game, so it is
    // compared with pointsAfter and not with the difference.
    EXPECT_EQ(pointsAfter, mini->result().eventPoint);
    ASSERT_TRUE(play().tap("Button_blue_modoru"));

    // The title shows the new balance, and the next game starts with a full clock and a small menu.
    ASSERT_TRUE(play().waitFor([this] { return shows(play(), button); }, 120, "the title again"));
    EXPECT_TRUE(play().showsText(std::to_string(pointsAfter)));
    // The same MiniGame2 object plays again, so these checks prove that score, clock and menu were
    // reset after a game that had changed all three.
    start();
    EXPECT_EQ(mini->score(), 0);
    EXPECT_EQ(mini->timeLeft(), 60);
    EXPECT_EQ(mini->menuSize(), 2);
}

TEST_F(OrderGame, TheCafesRulesOpenInsideTheGameAndBackClosesThem) {
    open({"Town", 3}, "Canvas/colaboshop/Button_red_b_game");
    // Held by reference so that the sizes read later follow the host's list as pages open and
    // close, while `before` keeps the count from the start.
    const auto& views = play().host().webViews().views();
    const std::size_t before = views.size();
    ASSERT_TRUE(play().tap("Canvas/colaboshop/Button_rules"));
    play().step(20);
    play().screenshot("Minigame2-rules");
    ASSERT_EQ(views.size(), before + 1);
    // Cuts off the query, so only the page's address is compared. Without a question mark find()
    // gives npos and substr() keeps the whole address.
    EXPECT_EQ(views.back()->url().substr(0, views.back()->url().find('?')),
              std::string(AppPlayer::server) + "page/en_howto_minigame2.html");
    ASSERT_TRUE(play().tap("Canvas/help/Panel/Button_help_modoru"));
    play().step();
    EXPECT_EQ(views.size(), before);
    // Starting the game after the rules are closed shows that the title still takes taps.
    start();
}

TEST_F(OrderGame, BothRowsOfTheQueueStandWholeOnTheScreen) {
    open({"Town", 3}, "Canvas/colaboshop/Button_red_b_game");
    start();
    ASSERT_TRUE(play().waitFor([this] { return mini->gameState() == statusGameCount::AwaitTap; }, 600, "an order"));
    play().step(3 * 60);  // the last of the queue walks in for longer than the menu takes to come
    engine::InterfaceFrame laidOut;
    laidOut.build(play().engine());
    const engine::Screen& screen = play().engine().screen();
    // The first eight places make the two rows on the floor; the rest of the queue waits off to the lower left.
    for (int k = 0; k < std::min(mini->guests(), 8); ++k) {
        // The guests' nodes count from 0, unlike the menu's, which start at menu1.
        const std::string guest = "Canvas/Stage/Guests/CharaNuvegoGuest" + std::to_string(k);
        const auto* rect = play().find(guest)->get<engine::RectTransform>();
        // The guest's own rectangle is carried into screen coordinates first, because its local
        // numbers could not be compared with the screen's width and height. Touching an edge still
        // counts as inside.
        const engine::Rect box = rect->toScreen().bounds(rect->rect());
        EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= float(screen.width) &&
                    box.max.y <= float(screen.height))
            << guest << " spans " << box.min.x << "," << box.min.y << " to " << box.max.x << "," << box.max.y;
    }
}

TEST_F(OrderGame, AWrongTreatEndsTheGameAtOnceWithWhatItHas) {
    open({"Town", 3}, "Canvas/colaboshop/Button_red_b_game");
    start();
    int rights = 0;
    while (mini->state() == statusJobCount::Play) {
        if (mini->gameState() == statusGameCount::AwaitTap) {
            // `rights` counts answers given so far. At 0 and 1 the right treat is asked for, at 2
            // a wrong one, and the increment to 3 below leaves the loop.
            const int item = orderShown(play(), rights < 2);
            if (item >= 0) {
                const std::string tapped = "Canvas/game/menu/menu" + std::to_string(item + 1);
                play().tap(tapped);
                play().step();
                // Only the tapped treat carries the verdict; the guest's bubble never shows one.
                std::vector<std::string> marked;
                // `other` follows the node names from 1 to 8, and the marks are indexed one lower.
                // Collecting every active mark lets the comparison below catch a second mark as
                // well as a misplaced one.
                for (int other = 1; other <= 8; ++other)
                    if (mini->cafe.marks[std::size_t(other - 1)]->activeInHierarchy())
                        marked.push_back("Canvas/game/menu/menu" + std::to_string(other));
                EXPECT_EQ(marked, std::vector<std::string>{tapped});
                EXPECT_FALSE(mini->cafe.bubbleMark->activeInHierarchy());
                // The bubble's mark is hidden but still carries a sprite, which gives the expected
                // verdict for the right answers and the wrong one alike.
                const engine::SpritePtr verdict = mini->cafe.marks[std::size_t(item)]->get<engine::Image>()->sprite;
                EXPECT_EQ(verdict, mini->cafe.bubbleMark->get<engine::Image>()->sprite);
                if (rights < 2) EXPECT_EQ(mini->cafe.score->text(), "10") << "the points pop-up";
                if (++rights == 3) break;
                continue;
            }
        }
        play().step();
    }
    play().step(2);
    EXPECT_NE(mini->state(), statusJobCount::Play) << "the wrong answer ends the game in the next frame";
    // Two answers at 10 points each; the third, wrong one adds nothing and takes nothing away.
    EXPECT_EQ(mini->score(), 20) << "two right answers of the small menu";
    EXPECT_TRUE(played(play(), "se29")) << "the wrong answer's sound";
    ASSERT_TRUE(finishShow());
}

TEST_F(OrderGame, TheParentsGameDropsAChestAndItsPrizeWaitsInTheItemBox) {
    open({"PapaMama", 2}, "Canvas/title/Button_start");
    start();
    serveAsFastAsPossible();
    EXPECT_GE(mini->score(), 500) << "enough for a present";
    // finishShow() is not used here, since it would run past the chest and close the panel whose
    // other button this test needs.
    ASSERT_TRUE(play().waitFor(
        [this] {
            closeOverlays(play());
            return shows(play(), "treasure_open");
        },
        60 * 30, "the open chest"));
    ASSERT_TRUE(play().waitFor(
        [this] {
            closeOverlays(play());
            return overlaysGone(play()) && shows(play(), "Canvas/itemget/Button_red_takuhai");
        },
        60 * 30, "the reward panel"));
    EXPECT_EQ(mini->result().reward.kind, Rux2App::Lib::Model::RewardKind::ITEM);
    // Copied into a local string before the tap below leaves the game, because the item box is
    // searched for this title afterwards.
    const std::string prize = mini->result().reward.item.title;
    EXPECT_FALSE(prize.empty());
    EXPECT_TRUE(shows(play(), "Canvas/itemget/getitem_text"));
    play().step(30);
    play().screenshot("Minigame2-reward");
    ASSERT_TRUE(play().tap("Canvas/itemget/Button_red_takuhai"));
    ASSERT_TRUE(app.reach("ItemBox"));
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "ButtonPresent"); }, 600, "the item box's menu"));
    play().step(10);
    ASSERT_TRUE(play().tap("ButtonPresent"));
    EXPECT_TRUE(play().waitFor([&] { return play().showsText(prize); }, 600, "the prize in the item box"));
}

TEST(OrderGameClosed, AClosedGameSaysSoAndLeadsBackWhereItCameFrom) {
    const struct {
        const char* mode;
        int id;
        const char* back;
    } cases[] = {{"Town", 3, "Town"}, {"PapaMama", 2, "PapaMama"}};
    // Each case builds its own AppPlayer, so the second starts from a fresh home. Neither id, 3 or
    // 2, is in the list of open games, which holds only 1.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.mode);
        AppPlayer app({.games = {1}});
        ASSERT_TRUE(reachHome(app));
        // The view is asked for the scene directly, and the alert is awaited in place of a title.
        Rux2App::Lib::ManagerObject::view->change("Minigame2", {each.mode, each.id});
        Harness& play = app.play();
        ASSERT_TRUE(play.waitFor([&] { return play.showsText("Arcade is presently closed."); }, 600, "the alert"));
        play.step(20);
        ASSERT_TRUE(play.tap("Register/Dialog alert/Alert/Panel/Button_back"));
        EXPECT_TRUE(app.reach(each.back));
    }
}

TEST(OrderGameBare, ACafeWithoutItsPicturesPlaysWithTheScenesOwn) {
    // Game 4 is open but has no package of pictures.
    AppPlayer app({.games = {1, 2, 4}});
    ASSERT_TRUE(reachHome(app));
    ASSERT_TRUE(openScene(app, "Minigame2", {"Town", 4}));
    Harness& play = app.play();
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Canvas/colaboshop/Button_red_b_game"); }, 600, "the title"));
    ASSERT_TRUE(play.tap("Canvas/colaboshop/Button_red_b_game"));
    MiniGame2* mini = game(play);
    ASSERT_TRUE(play.waitFor([&] { return mini->gameState() == statusGameCount::AwaitTap; }, 60 * 10, "an order"));
    // Zero is a valid answer, the first treat of the menu; only a negative number means that no
    // treat matched.
    EXPECT_GE(orderShown(play, true), 0) << "the bubble shows one of the menu's own treats";
}

}  // namespace
}  // namespace nuvlet::testing
