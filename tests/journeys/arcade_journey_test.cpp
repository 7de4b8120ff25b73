// From Home to the arcade, and to the event café, its shop and back, then on to the town, whose café house the
// default event opens; and a new phone's whole way in, from the first start through the town's houses, by taps.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "frame/manager_object.h"
#include "scenes/games/minigame1/minigame1.h"
#include "scenes/games/minigame2/minigame2.h"
#include "scenes/home/home/home_main.h"
#include "scenes/town/town/town_main.h"
#include "tests/play/app_steps.h"
#include "tests/play/games_player.h"

namespace nuvlet::testing {
namespace {

using Rux2App::Arcade::ArcadeGame;
using Rux2App::Arcade::statusJobCount;
using Rux2App::Arcade::statusResult;

template <class Controller>
Controller* controller(Harness& play, const char* scene) {
    engine::Scene* found = play.engine().scenes().find(scene);
    engine::Node* canvas = found ? found->find("Canvas") : nullptr;
    return canvas ? canvas->get<Controller>() : nullptr;
}

/// Starts a game, quits it at once and plays the result show through to the back button.
void quitAGame(Harness& play, ArcadeGame& game, const std::string& playButton) {
    ASSERT_TRUE(play.waitFor([&] { return shows(play, playButton); }, 600, "the title"));
    ASSERT_TRUE(play.tap(playButton));
    ASSERT_TRUE(play.waitFor([&] { return game.state() == statusJobCount::Play; }, 600, "the play"));
    ASSERT_TRUE(play.tap("Button_yameru"));
    ASSERT_TRUE(play.waitFor(
        [&] {
            closeOverlays(play);
            return game.resultStep() == statusResult::AwaitBack && overlaysGone(play) &&
                   shows(play, "Button_blue_modoru");
        },
        60 * 60, "the result's back button"));
    ASSERT_TRUE(play.tap("Button_blue_modoru"));
}

TEST(ArcadeJourney, TheArcadeTheCafeAndItsShopLeadBackToTheTownWhereTheCafeIsOpen) {
    AppPlayer app;
    ASSERT_TRUE(reachHome(app));
    Harness& play = app.play();
    giveCharacters(14);

    // The arcade house's door.
    ASSERT_TRUE(openScene(app, "Minigame1"));
    auto* arcade = controller<Rux2App::MiniGame1::MiniGame1>(play, "Minigame1");
    ASSERT_NE(arcade, nullptr);
    quitAGame(play, *arcade, "Button_red_start");
    EXPECT_EQ(arcade->result().mid, 1) << "the score went to the server and came back with its result";

    // The café house's door: the event's café with its guests, its shop a tap away and back again.
    ASSERT_TRUE(openScene(app, "Minigame2", {"Town", 3}));
    auto* cafe = controller<Rux2App::MiniGame2::MiniGame2>(play, "Minigame2");
    ASSERT_NE(cafe, nullptr);
    EXPECT_EQ(cafe->guests(), 12) << "the event's twelve guests";
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Canvas/colaboshop/Button_red_b_change"); }, 600, "the café"));
    ASSERT_TRUE(play.tap("Canvas/colaboshop/Button_red_b_change"));
    ASSERT_TRUE(app.reach("PointShop"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Pick a prize!") && !shows(play, "Register/Busy"); }, 600,
                             "the shop"));
    ASSERT_TRUE(play.tap("ButtonModoru"));
    ASSERT_TRUE(app.reach("Minigame2"));
    cafe = controller<Rux2App::MiniGame2::MiniGame2>(play, "Minigame2");
    quitAGame(play, *cafe, "Canvas/colaboshop/Button_red_b_game");

    // The café's own way back leads to the town, where the event keeps the café's house open.
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Canvas/colaboshop/Button_blue_close"); }, 600, "the title"));
    ASSERT_TRUE(play.tap("Canvas/colaboshop/Button_blue_close"));
    ASSERT_TRUE(app.reach("Town"));
    const auto& town = Rux2App::Town::TownMain::info();
    ASSERT_TRUE(play.waitFor([&] { return town.shopFlag; }, 60 * 10, "the town's information"));
    EXPECT_EQ(town.shopId, 3);
}

/// A child on a new phone: the terms, the title and Home, the gate and the town's first cards, then along the street
/// to the arcade's house, a game played well and back, and to the café's house, its shop and back to the street.
TEST(ArcadeJourney, ANewPhoneFindsTheArcadeAndTheShopAlongTheStreet) {
    AppPlayer app;
    steps::toHome(app);
    steps::toTown(app);
    Harness& play = app.play();
    const auto inTown = [&] {
        engine::Scene* scene = play.engine().scenes().find("Town");
        engine::Node* root = scene ? scene->find("Town") : nullptr;
        auto* main = root ? root->get<Rux2App::Town::TownMain>() : nullptr;
        return main && main->tutorialStep() == 100;
    };

    steps::tapInTown(app, "Town/Street/gamecenter/House");
    play.step(20);
    play.screenshot("Town-to-the-arcade");
    ASSERT_TRUE(app.reach("Minigame1"));
    auto* arcade = controller<Rux2App::MiniGame1::MiniGame1>(play, "Minigame1");
    ASSERT_NE(arcade, nullptr);
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Button_red_start"); }, 600, "the arcade's title"));
    ASSERT_TRUE(play.tap("Button_red_start"));
    ASSERT_TRUE(play.waitFor([&] { return arcade->state() == statusJobCount::Play; }, 600, "the play"));
    catchWell(play, *arcade);
    EXPECT_GT(arcade->score(), 0) << "a child who chases the prizes scores";
    ASSERT_TRUE(finishResult(play, *arcade, "Canvas/base/itemget/Button_blue_tojiru"));
    EXPECT_EQ(arcade->result().score, arcade->score()) << "the score went to the server";
    ASSERT_TRUE(play.tap("Button_blue_modoru"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Button_red_close"); }, 600, "the arcade's title again"));
    ASSERT_TRUE(play.tap("Button_red_close"));
    ASSERT_TRUE(app.reach("Town"));
    ASSERT_TRUE(play.waitFor(inTown, 60 * 10, "the town again, without its cards"));

    ASSERT_TRUE(Rux2App::Town::TownMain::info().shopFlag) << "the default event opens the café";
    steps::tapInTown(app, "Town/Street/coraboshop/House");
    play.step(20);
    play.screenshot("Town-to-the-cafe");
    ASSERT_TRUE(app.reach("Minigame2"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Canvas/colaboshop/Button_red_b_change"); }, 600, "the café"));
    ASSERT_TRUE(play.tap("Canvas/colaboshop/Button_red_b_change"));
    ASSERT_TRUE(app.reach("PointShop"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Pick a prize!") && !shows(play, "Register/Busy"); }, 600,
                             "the shop"));
    ASSERT_TRUE(play.tap("ButtonModoru"));
    ASSERT_TRUE(app.reach("Minigame2"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Canvas/colaboshop/Button_blue_close"); }, 600, "the café"));
    ASSERT_TRUE(play.tap("Canvas/colaboshop/Button_blue_close"));
    ASSERT_TRUE(app.reach("Town"));
    ASSERT_TRUE(play.waitFor(inTown, 60 * 10, "the street once more"));
}

}  // namespace
}  // namespace nuvlet::testing
