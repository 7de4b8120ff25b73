/*
 * Plays the marriage date from its opening until the town replaces it. The first test follows the
 * sets one after another and reads the couple's parting lines; the second samples the scene's step
 * on every frame and checks the order. The fixture defines the date itself and a stub for Town, so
 * the end of the date shows as Town being the only scene loaded.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "scenes/home/date/marriage_date.h"
#include "scenes/home/date/marriage_date_layout.h"
#include "tests/scenes/stage_fixture.h"

namespace Rux2App::testing {
namespace {

using namespace engine;
using Lib::Model::UserPtr;

class MarriageDateTest : public StageTest {
protected:
    MarriageDateTest() {
        play.engine().scenes().define("MarriageDate", MarriageDate::buildMarriageDate);
        defineStub("Town");
    }
    MarriageDate::MarriageDate& date() { return *play.find("MarriageDate")->get<MarriageDate::MarriageDate>(); }
    // Waits for the set, plays on at 60 steps a second (3 seconds are 180 steps), then takes the
    // picture. Each call continues from where the last one stopped, so the sets must be given in
    // the show's order.
    void watch(const char* set, float seconds, const std::string& shot) {
        const std::string path = std::string("Canvas/EventDate/") + set;
        ASSERT_TRUE(play.waitFor([&] { return shows(path); }, 60 * 30, set));
        play.step(int(seconds * 60));
        play.screenshot(shot);
    }
};

TEST_F(MarriageDateTest, TheCoupleGoesOutPartsWithALineEachAndTheTownComesBack) {
    // The player's twin goes on the date, and its word ending closes the player's line.
    player->chara2->wend = "ぴょん";
    auto partner = townUser(61, 14, 1);
    partner->chara1->wend = "にゃ";
    open("MarriageDate", {0, UserPtr(player), 1, partner, 1});
    // A 16:9 screen shows the date a little larger than a 4:3 one would.
    EXPECT_FLOAT_EQ(date().EventDate->localScale().x, 1.45f);

    watch("EventPark", 3, "MarriageDate_park");
    watch("EventBeach", 3, "MarriageDate_beach");
    watch("EventGarden", 3, "MarriageDate_garden");
    watch("EventEnd", 3, "MarriageDate_field");
    const auto& manLine = date().man_text->get<Text>()->text();
    EXPECT_TRUE(manLine.ends_with("ぴょん")) << manLine;
    // The partner was also passed with index 1, yet the ending expected is the one given to
    // `chara1`.
    EXPECT_TRUE(date().woman_text->get<Text>()->text().ends_with("にゃ"));
    play.step(60 * 2);
    play.screenshot("MarriageDate_farewell");
    shotsOfEveryShape("MarriageDate_farewell");

    ASSERT_TRUE(play.waitFor([&] { return loaded() == std::vector<std::string>{"Town"}; }, 60 * 30, "the town"));
    EXPECT_EQ(connector->sent, std::vector<std::string>{}) << "a date sends nothing";
}

TEST_F(MarriageDateTest, TheDateTakesEveryStepInTurnOnItsWayToTheTown) {
    open("MarriageDate", {0, UserPtr(player), 0, townUser(61, 14, 1), 0});
    std::vector<int> order;
    // The loaded scenes are checked before `date()` is used, as the date is gone once Town stands
    // alone.
    for (int frame = 0; frame < 60 * 120 && loaded() != std::vector<std::string>{"Town"}; ++frame) {
        // Notes a step when it changes, not for each frame it holds, and leaves out those below 2.
        // A step taken twice would appear twice and fail the comparison.
        if (const int step = int(date().step()); step >= 2 && (order.empty() || order.back() != step))
            order.push_back(step);
        play.step();
    }
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

}  // namespace
}  // namespace Rux2App::testing
