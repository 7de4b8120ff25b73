// The catch game, played by taps against the stand-in server: a player who chases the prizes, one who stands still,
// one who grabs the bomb, a second game after the first, and an arcade that is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/assets/shipped.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/manager_object.h"
#include "scenes/games/minigame1/minigame1.h"
#include "tests/play/games_player.h"

namespace nuvlet::testing {
namespace {

using Rux2App::Arcade::statusJobCount;
using Rux2App::Arcade::statusResult;
using Rux2App::MiniGame1::MiniGame1;

// Finds the game through its scene's Canvas and gives null if the scene, the node or the component
// is missing, so callers assert before using it.
MiniGame1* game(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("Minigame1");
    engine::Node* canvas = scene ? scene->find("Canvas") : nullptr;
    return canvas ? canvas->get<MiniGame1>() : nullptr;
}

constexpr const char* closeReward = "Canvas/base/itemget/Button_blue_tojiru";

// Starts each test at the title of the catch game, with one character given. `mini` points into
// the loaded scene, so it holds through a second round but not after leaving for another scene.
class CatchGame : public ::testing::Test {
protected:
    // The character is given after Home is reached and before the game opens. A failed assertion
    // here makes gtest skip the test's body, which can therefore use `mini` unchecked.
    void SetUp() override {
        ASSERT_TRUE(reachHome(app));
        giveCharacters(12);
        ASSERT_TRUE(openScene(app, "Minigame1"));
        mini = game(app.play());
        ASSERT_NE(mini, nullptr);
        ASSERT_TRUE(play().waitFor([this] { return shows(play(), "Button_red_start"); }, 600, "the title"));
    }
    Harness& play() { return app.play(); }

    // Works from the title only, and returns once play runs, so the clock is already going for the
    // caller.
    void start() {
        ASSERT_TRUE(play().tap("Button_red_start"));
        ASSERT_TRUE(play().waitFor([this] { return mini->state() == statusJobCount::Play; }, 600, "the play"));
    }
    /// Waits for the result show to stand at the back button, closing what comes up on the way.
    bool finishShow() {
        return play().waitFor(
            [this] {
                closeOverlays(play());
                // The condition acts as well as checks: on its way to the back button it closes
                // the reward panel, but only once the show waits for that and no overlay is in
                // front. A game without a reward passes through without this tap.
                if (mini->resultStep() == statusResult::AwaitClose && overlaysGone(play()) &&
                    shows(play(), closeReward))
                    play().tap(closeReward);
                return mini->resultStep() == statusResult::AwaitBack && overlaysGone(play()) &&
                       shows(play(), "Button_blue_modoru");
            },
            60 * 60, "the result's back button");
    }

    AppPlayer app;
    MiniGame1* mini = nullptr;
};

TEST_F(CatchGame, AGoodPlayerCatchesPrizesTheServerPaysAndTheNextGameStartsClean) {
    play().screenshot("Minigame1-title");
    ASSERT_TRUE(play().tap("Button_red_start"));
    ASSERT_TRUE(play().waitFor([this] { return shows(play(), "Canvas/base/start/Ready"); }, 600, "the start"));
    play().step(30);
    play().screenshot("Minigame1-start");
    ASSERT_TRUE(play().waitFor([this] { return mini->state() == statusJobCount::Play; }, 600, "the play"));
    EXPECT_TRUE(played(play(), "bgm21")) << "the game's music";
    int frames = 0;
    std::set<std::string> pops;
    // The clock runs 50 seconds, 3000 frames at 60 a second, so the cap of 3600 is reached only if
    // the game fails to end.
    while (mini->state() == statusJobCount::Play && frames < 60 * 60) {
        // Steers on every sixteenth frame, the first included; in between the pet walks on towards
        // its last target.
        if (frames % 16 == 0)
            if (const auto target = catchTarget(play(), catchPetX(play()))) tapCanvasX(play(), *target);
        play().step();
        // Counts the frame and takes one picture, at frame 720, twelve seconds in.
        if (++frames == 60 * 12) play().screenshot("Minigame1-play");
        // A pop-up lives for many frames and is met again on each of them; the set keeps each text
        // once.
        if (engine::Node* scores = mini->playNodes.scores.get())
            for (engine::Node& pop : scores->children())
                if (pop.localPosition().y < 900) pops.insert(pop.getInChildren<engine::Text>()->text());
    }
    // The pop-up over a catch shows the prize's score as it stands.
    EXPECT_FALSE(pops.empty());
    // Compared as text, so a sign or any other addition to the number would fail.
    for (const std::string& pop : pops) EXPECT_TRUE(pop == "10" || pop == "20" || pop == "30" || pop == "50") << pop;
    // Tells a finished game from a loop that ran into its cap with play still going.
    ASSERT_NE(mini->state(), statusJobCount::Play) << "the clock ends the game";
    // Kept now, because the result, the text on the result screen and the second game's reset to 0
    // are all checked later.
    const int scored = mini->score();
    EXPECT_GE(scored, 200) << "a player who chases the prizes scores";
    EXPECT_TRUE(played(play(), "se25")) << "the catch's sound";

    ASSERT_TRUE(play().waitFor([this] { return mini->state() == statusJobCount::Result; }, 600, "the result"));
    const auto sent = app.commands();
    EXPECT_NE(std::find(sent.begin(), sent.end(), 35), sent.end()) << "the score goes to the server";
    EXPECT_TRUE(mini->result().rewardFlag);
    // The score in the result has to match the one the game stood at when play ended.
    EXPECT_EQ(mini->result().score, scored);

    // A rewarded game drops the chest, opens it and shows the prize.
    ASSERT_TRUE(play().waitFor(
        [this] {
            // Overlays are closed on every check, since one can come up at any moment of the wait.
            closeOverlays(play());
            return shows(play(), "treasure_open");
        },
        60 * 30, "the open chest"));
    play().step(20);
    play().screenshot("Minigame1-result");
    ASSERT_TRUE(play().waitFor(
        [this] {
            closeOverlays(play());
            return shows(play(), "Button_red_takuhai");
        },
        60 * 30, "the reward panel"));
    EXPECT_TRUE(played(play(), "se23"));
    play().step(30);
    play().screenshot("Minigame1-reward");
    ASSERT_TRUE(finishShow());
    EXPECT_TRUE(play().showsText(std::to_string(scored)));
    ASSERT_TRUE(play().tap("Button_blue_modoru"));

    // The second game: a full clock, no score, nothing left lying from the first.
    ASSERT_TRUE(play().waitFor([this] { return shows(play(), "Button_red_start"); }, 120, "the title again"));
    start();
    EXPECT_EQ(mini->score(), 0);
    EXPECT_EQ(mini->timeLeft(), 50);
    // One item is let through, as the new game may have dropped its first by the time play is
    // seen.
    EXPECT_LE(mini->playNodes.items->childCount(), 1);
}

TEST_F(CatchGame, TheStartPanelsLegendShowsTheSeasonsPrizesThatFall) {
    // The stand-in server dresses the game for the season of its date, whose prizes are not the plain ones.
    ASSERT_NE(mini->playNodes.looks[0]->sprite, engine::shippedSprite("games/catch/item_0"));
    // The legend and the falling items share the order of their kinds, so entry n is compared with
    // look n, by sprite.
    for (std::size_t kind = 0; kind < mini->season.legend.size(); ++kind)
        EXPECT_EQ(mini->season.legend[kind]->sprite, mini->playNodes.looks[kind]->sprite) << kind;
}

TEST_F(CatchGame, TheRulesOpenInsideTheGameAndBackClosesThem) {
    // `views` refers to the host's own list and follows it as pages come and go, which is why the
    // size is copied into `before`.
    const auto& views = play().host().webViews().views();
    const std::size_t before = views.size();
    ASSERT_TRUE(play().tap("Canvas/base/title/Button_rules"));
    play().step(20);
    play().screenshot("Minigame1-rules");
    ASSERT_EQ(views.size(), before + 1) << "the page comes with the panel";
    const auto* page = views.back();
    // Compares the address up to its query; without a "?" the whole address is compared, because
    // `find` then gives npos.
    EXPECT_EQ(page->url().substr(0, page->url().find('?')),
              std::string(AppPlayer::server) + "page/en_howto_minigame1.html");
    EXPECT_TRUE(page->visible());
    const auto [left, top, right, bottom] = page->margins();
    EXPECT_EQ(left, right);
    EXPECT_LT(top, bottom) << "lifted a little towards the top";
    ASSERT_TRUE(play().tap("Canvas/base/help/Panel/Button_help_modoru"));
    play().step();
    EXPECT_EQ(views.size(), before) << "the page goes with the panel";
    EXPECT_FALSE(shows(play(), "Canvas/base/help"));
    EXPECT_TRUE(played(play(), "se17"));
    ASSERT_TRUE(play().tap("Button_red_start")) << "the title is as it was";
}

TEST_F(CatchGame, APlayerWhoGivesUpAtOnceScoresNothingAndGetsNoChest) {
    start();
    ASSERT_TRUE(play().tap("Button_yameru"));
    play().step(2);
    EXPECT_NE(mini->state(), statusJobCount::Play) << "the quit button ends the game at once";
    EXPECT_EQ(mini->score(), 0);
    ASSERT_TRUE(finishShow());
    // Giving up still yields a result, with a score of 0, and the show runs to its back button
    // without chest or prize.
    EXPECT_EQ(mini->result().score, 0) << "the score so far is sent";
    EXPECT_FALSE(played(play(), "se30")) << "no chest lands";
    EXPECT_FALSE(shows(play(), "Canvas/base/itemget")) << "nor is a prize shown";
}

TEST_F(CatchGame, TheBombEndsTheGameBeforeTheClockAndTakesNothingOff) {
    start();
    // Catch everything until the bombs come, then run under one.
    int frames = 0;
    while (mini->state() == statusJobCount::Play && frames < 60 * 60) {
        if (frames % 16 == 0) {
            // Reads the sky anew at each turn and heads for the first bad item as soon as there is
            // one; until then it chases prizes like a good player.
            const CatchSky sky = catchSky(play());
            if (!sky.bad.empty())
                tapCanvasX(play(), sky.bad.front().x);
            else if (const auto target = catchTarget(play(), catchPetX(play())))
                tapCanvasX(play(), *target);
        }
        play().step();
        ++frames;
    }
    // The clock would take 60 * 50 = 3000 frames. The loop itself may run to 3600, so a bomb that
    // was never met fails here.
    EXPECT_LT(frames, 60 * 50) << "the bomb ended the game before the clock";
    EXPECT_TRUE(played(play(), "se26")) << "the bomb's sound";
    // Read once play is over; the result must carry the same number.
    const int scored = mini->score();
    ASSERT_TRUE(finishShow());
    EXPECT_EQ(mini->result().score, scored) << "the bomb takes nothing off";
}

// Stands outside the fixture, whose set-up gives a single character, and repeats its steps with
// two.
TEST(CatchGameTwins, TwinsWalkTheWayOfATargetJustLeftOfThePetAndDoNotLeapThere) {
    AppPlayer app;
    ASSERT_TRUE(reachHome(app));
    giveCharacters(12, 13);
    ASSERT_TRUE(openScene(app, "Minigame1"));
    Harness& play = app.play();
    MiniGame1* mini = game(play);
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Button_red_start"); }, 600, "the title"));
    ASSERT_TRUE(play.tap("Button_red_start"));
    ASSERT_TRUE(play.waitFor([&] { return mini->state() == statusJobCount::Play; }, 600, "the play"));
    engine::Node* pet = mini->playNodes.pet.get();
    engine::Node* twin = mini->playNodes.twin.get();
    // The twin keeps 150 to the left of the pet, so with the pet at 75 the twin is at -75 and
    // their middle at 0.
    ASSERT_EQ(pet->localPosition().x, 75) << "the pair stands around the middle";
    // The pair's middle is to go 50 to the left: the pet's target is then just 50 left of the pet itself.
    tapCanvasX(play, -50);
    // A finger lands on a whole pixel, which on a smaller screen is not a whole point of the design.
    const float target = mini->target();
    // A middle of -50 puts the pet at -50 + 75 = 25. The tolerance of 1 is for the rounding of the
    // tap, and the later checks use the target actually taken.
    EXPECT_NEAR(target, 25, 1);
    EXPECT_LT(pet->localPosition().x, 75) << "it walks left";
    // Between 60 and 75 the pet has gone less than 15 of the 50, where a leap would have put it at
    // 25 at once.
    EXPECT_GT(pet->localPosition().x, 60) << "it walks, and does not leap";
    EXPECT_EQ(pet->localScale().x, 2) << "it faces left";
    play.step(30);
    // Exact equality: the walk ends on the target itself, without overshooting or stopping short.
    EXPECT_EQ(pet->localPosition().x, target);
    // The twin ends as far from the pet as it began, at about -125 for a target of 25.
    EXPECT_EQ(twin->localPosition().x, target - 150);
}

TEST_F(CatchGame, TheCoresControlsRaiseTheirEventsInOrderAndItsKindsHaveTheirPictures) {
    auto& core = *mini->pgGameCore;
    ASSERT_EQ(core.GameItems.size(), 6u);
    for (const auto& kind : core.GameItems) EXPECT_TRUE(kind.ItemImage);
    std::vector<std::string> heard;
    // The listeners are added before GameStart, and all write to one list, which puts the
    // different events in a single order.
    core.AddGetScoreAction([&](int score) { heard.push_back("score " + std::to_string(score)); });
    core.AddTimeChangeAction([&](int left) { heard.push_back("time " + std::to_string(left)); });
    core.AddGameFailAction([&] { heard.push_back("fail"); });
    core.AddGameFinishAction([&] { heard.push_back("finish"); });
    core.GameStart();
    core.CharacterGetScore(20);
    // Setting reports the new score itself: 30, not 20 + 30.
    core.GameScoreSet(30);
    core.ChangeRemainTime(7);
    // The pause adds nothing to the list, where "time 7" is followed directly by "fail".
    core.GamePause();
    core.GameFail();
    core.GaimFinish();
    EXPECT_EQ(heard, (std::vector<std::string>{"score 20", "score 30", "time 7", "fail", "finish"}));
    EXPECT_LT(core.GameItemGet(5).Score, 0) << "the last kind is the bad one";
    // Six kinds take the indexes 0 to 5, so 6 is the first that must throw.
    EXPECT_THROW(core.GameItemGet(6), std::out_of_range);
}

TEST_F(CatchGame, TheSceneSaysInTheLogWhenItGoes) {
    std::vector<std::string> lines;
    engine::Log::Tap tap([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    mini->ButtonHelpClickCallBack(1);
    // Called by hand, this only writes its line: the scene stays up and its close button is tapped
    // next.
    mini->Destroy();
    EXPECT_EQ(lines, std::vector<std::string>{"MiniGame1.Destroy"}) << "the help's answer does nothing";
    ASSERT_TRUE(play().tap("Button_red_close"));
    ASSERT_TRUE(app.reach("Town"));
    // This line belongs to the scene's real end, so it is looked for only after Town is reached.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "MiniGame1.OnDestroy"), lines.end());
}

// The server offers games 2 and 3 only, which leaves the first one closed. The fixture would wait
// for a title, so this test sets up its own player.
TEST(CatchGameClosed, AClosedArcadeSaysSoAndLeadsBackToTown) {
    AppPlayer app({.games = {2, 3}});
    ASSERT_TRUE(reachHome(app));
    // Asks the view for the scene directly, because what should come up is the alert and not the
    // game.
    Rux2App::Lib::ManagerObject::view->change("Minigame1", {});
    Harness& play = app.play();
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Arcade is presently closed."); }, 600, "the alert"));
    play.step(20);
    ASSERT_TRUE(play.tap("Register/Dialog alert/Alert/Panel/Button_back"));
    EXPECT_TRUE(app.reach("Town"));
}

}  // namespace
}  // namespace nuvlet::testing
