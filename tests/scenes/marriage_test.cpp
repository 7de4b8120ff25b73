#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "frame/game_call.h"
#include "scenes/home/marriage/marriage.h"
#include "scenes/home/marriage/marriage_layout.h"
#include "tests/scenes/stage_fixture.h"

namespace Rux2App::testing {
namespace {

using namespace engine;
using Lib::Model::UserPtr;
using Step = Marriage::Marriage::statusJobCount;

constexpr const char* kReady = "PanelCanvas/EventNet/EventJyunbi/Card/Panel/Button_jyunbi";
constexpr const char* kStart = "PanelCanvas/EventNet/EventJyunbi2/Card/Panel/Button_jyunbi";

class MarriageTest : public StageTest {
protected:
    MarriageTest() {
        play.engine().scenes().define("Marriage", Marriage::buildMarriage);
        defineStub("Home");
        defineStub("Town");
        partner = townUser(41, 14, 1, 0, true);
    }

    /// The toy answers the marriage after `wait` seconds.
    void toyAnswers(float wait, bool success, int code = 0) {
        connector->serves["BLEKekkon"] = {wait, [success, code](Lib::Events::GameCall& call) {
                                              if (success)
                                                  call.answer(true, true);
                                              else
                                                  call.answer(false, code);
                                          }};
    }
    Marriage::Marriage& wedding() {
        Node* root = play.find("Marriage");
        return *root->get<Marriage::Marriage>();
    }
    /// Taps through both ready prompts, and waits until the marriage has gone to the toy.
    void getReady(int sends = 1) {
        ASSERT_TRUE(play.waitFor([&] { return shows(kReady); }, 600, "the first ready prompt"));
        ASSERT_TRUE(play.tap(kReady));
        ASSERT_TRUE(play.waitFor([&] { return shows(kStart); }, 60, "the second ready prompt"));
        ASSERT_TRUE(play.tap(kStart));
        ASSERT_TRUE(play.waitFor([&] { return connector->count("BLEKekkon") == sends; }, 600, "the marriage to go"));
    }
    /// Steps until the set shows, lets it play a while, and takes its picture.
    void watch(const char* set, float seconds, const char* shot) {
        const std::string path = std::string("ShowCanvas/EventMarriage/") + set;
        ASSERT_TRUE(play.waitFor([&] { return shows(path); }, 60 * 40, set));
        play.step(int(seconds * 60));
        play.screenshot(shot);
    }

    /// Each step the show takes from now until `last`, with the frames it holds.
    std::vector<std::pair<Step, int>> stepsUntil(Step last, int maxFrames) {
        std::vector<std::pair<Step, int>> steps;
        for (int frame = 0; frame < maxFrames && wedding().step() != last; ++frame) {
            if (steps.empty() || steps.back().first != wedding().step()) steps.emplace_back(wedding().step(), 0);
            ++steps.back().second;
            play.step();
        }
        return steps;
    }

    UserPtr partner;
};

TEST_F(MarriageTest, TheWholeShowPlaysWhileTheToyListensAndEndsAtHome) {
    toyAnswers(5, true);
    // A partner's index may name a twin that is not there: the first character marries, and the toy is told so.
    open("Marriage", {1, UserPtr(player), 1, partner, 1});
    play.screenshot("Marriage_ready");
    getReady();
    const auto kekkon = connector->last("BLEKekkon");
    EXPECT_EQ(kekkon->parameter()[0].as<int>(), 1);
    EXPECT_EQ(kekkon->parameter()[1].as<UserPtr>(), UserPtr(player));
    EXPECT_EQ(kekkon->parameter()[2].as<int>(), 1);
    EXPECT_EQ(kekkon->parameter()[3].as<UserPtr>(), partner);
    EXPECT_EQ(kekkon->parameter()[4].as<int>(), 0);

    watch("EventStart", 1, "Marriage_grassland_meeting");
    play.step(60 * 10);
    play.screenshot("Marriage_grassland");
    shotsOfEveryShape("Marriage_grassland");
    watch("EventTown", 3, "Marriage_town");
    watch("EventPark", 3, "Marriage_park");
    watch("EventBeach", 3, "Marriage_beach");
    watch("EventGarden", 3, "Marriage_garden");
    watch("EventFinale", 3, "Marriage_finale");
    shotsOfEveryShape("Marriage_finale");
    play.step(60 * 11);
    play.screenshot("Marriage_kiss");
    shotsOfEveryShape("Marriage_kiss");

    // The toy answered long ago: the egg screen is only passed through.
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Congratulations!"); }, 60 * 30, "the success panel"));
    EXPECT_FALSE(play.showsText("Oh no!"));
    play.screenshot("Marriage_success");
    ASSERT_TRUE(play.tap("ButtonSeikou"));
    settle();
    EXPECT_EQ(loaded(), std::vector<std::string>{"Home"});
}

TEST_F(MarriageTest, TheShowTakesEveryStepInTurnAndHoldsEachForItsFrames) {
    toyAnswers(5, true);
    open("Marriage", {0, UserPtr(player), 0, partner, 0});
    getReady();
    const auto steps = stepsUntil(Step::marriageJobCount150, 60 * 200);
    std::vector<int> order;
    for (const auto& [step, frames] : steps) order.push_back(int(step));
    EXPECT_EQ(order, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    const auto held = [&steps](Step step) {
        const auto found = std::ranges::find(steps, step, &std::pair<Step, int>::first);
        return found == steps.end() ? 0 : found->second;
    };
    // Each fade takes 255 / 4 frames, rounded up; the ending's cover clears by 5 a frame; the panel comes ten frames
    // after the toy's answer has been seen.
    for (const Step fade :
         {Step::marriageJobCount041, Step::marriageJobCount042, Step::marriageJobCount081, Step::marriageJobCount082})
        EXPECT_EQ(held(fade), 64) << int(fade);
    EXPECT_EQ(held(Step::marriageJobCount110), 51);
    EXPECT_EQ(held(Step::marriageJobCount130), 10);
}

TEST_F(MarriageTest, BluetoothOffCutsTheShowShortAndARetryPlaysItAgainOnce) {
    toyAnswers(24, false, 7);
    open("Marriage", {0, UserPtr(player), 0, partner, 0});
    getReady();
    // The failure comes in the town; ten frames later both panels show over the stopped show.
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Bluetooth is off"); }, 60 * 40, "the Bluetooth panel"));
    EXPECT_TRUE(shows("ShowCanvas/EventMarriage/EventTown"));
    EXPECT_EQ(wedding().step(), Step::marriageJobCount150);
    play.screenshot("Marriage_bluetooth_off");
    ASSERT_TRUE(play.tap("Button_blue_tojiru"));
    play.step(2);
    EXPECT_FALSE(play.showsText("Bluetooth is off"));
    EXPECT_TRUE(play.showsText("Oh no!"));
    play.screenshot("Marriage_failure");

    toyAnswers(2, true);
    ASSERT_TRUE(play.tap("ButtonSippaiRetry"));
    getReady(2);
    ASSERT_TRUE(play.waitFor([&] { return shows("ShowCanvas/EventMarriage/EventStart"); }, 120, "the grassland"));
    // The cover of the interrupted fade is gone, and the couple walks in once, from the edges.
    EXPECT_FALSE(shows("PanelWhite2"));
    play.step(60);
    const Node* man = wedding().couples.start.man.get();
    ASSERT_NE(man, nullptr);
    EXPECT_NEAR(man->localPosition().x, 650 - 60 * 1.0f, 2);
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Congratulations!"); }, 60 * 120, "the success panel"));
}

TEST_F(MarriageTest, TheEggWaitsForALateToyAndTheBarFillsOnItsAnswer) {
    open("Marriage", {0, UserPtr(player), 0, partner, 0});
    getReady();
    ASSERT_TRUE(play.waitFor([&] { return wedding().step() == Step::marriageJobCount120; }, 60 * 120, "the egg"));
    const Node* bar = wedding().EventEggBar.get();
    play.step(60 * 11);
    EXPECT_NEAR(bar->localScale().x, 0.2f, 0.01f);
    ASSERT_TRUE(play.tap("WaitCanvas/EventWait/EventEgg1/Image"));
    play.step(20);
    play.screenshot("Marriage_egg");
    EXPECT_TRUE(shows("EventEgg2"));
    play.step(60);
    EXPECT_TRUE(shows("EventEgg1"));

    ASSERT_EQ(connector->pending.size(), 1u);
    connector->pending.front()->answer(true, true);
    play.step(2);
    EXPECT_EQ(bar->localScale().x, 1);
    play.step(12);
    EXPECT_TRUE(play.showsText("Congratulations!"));
    // The bar stays full once the toy has answered.
    play.step(60 * 11);
    EXPECT_EQ(bar->localScale().x, 1);
}

}  // namespace
}  // namespace Rux2App::testing
