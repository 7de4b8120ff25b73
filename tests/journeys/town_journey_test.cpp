// A guest's first visit to the town, played by taps: the gate, the tutorials, a walk, the camera, a stamp, a board,
// and then the town's life around the player.
#include <gtest/gtest.h>

#include "engine/draw/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/home/home/home_main.h"
#include "scenes/town/town/town_main.h"
#include "tests/play/app_player.h"

namespace nuvlet::testing {
namespace {

using Rux2App::Town::TownMain;

bool shows(Harness& play, std::string_view name) {
    engine::Node* node = play.find(name);
    return node && node->activeInHierarchy();
}

bool pressable(Harness& play, std::string_view name) {
    engine::Node* node = play.find(name);
    auto* button = node ? node->get<engine::Button>() : nullptr;
    return node && node->activeInHierarchy() && button && button->interactable;
}

engine::Node& playerGroup(TownMain& main) {
    return main.tplayer->charaAct->node();
}

/// Where a point of the street shows on the screen.
engine::Vec2 onScreen(TownMain& main, engine::Vec3 world) {
    return main.cb->cam->worldToScreenPoint(world);
}

TownMain* town(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("Town");
    engine::Node* root = scene ? scene->find("Town") : nullptr;
    return root ? root->get<TownMain>() : nullptr;
}

/// From a new phone to Home, with the first pop-up closed.
void toHome(AppPlayer& app, Harness& play) {
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "doui"); }, 600, "the agree button"));
    ASSERT_TRUE(play.tap("doui"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "tapstart"); }, 120, "the title"));
    ASSERT_TRUE(play.tap("View2"));
    ASSERT_TRUE(app.reach("Home"));
    engine::Node* canvas = play.engine().scenes().find("Home")->find("Canvas");
    auto* hub = canvas->get<Rux2App::Home::HomeMain>();
    ASSERT_TRUE(play.waitFor([&] { return hub->state() == Rux2App::Home::HomeMain::PopUp::HelpOpen; }, 60 * 20,
                             "the help page"));
    play.step(30);
    // The help page, and whatever news follow it.
    for (int page = 0; page < 4 && shows(play, "Register/Dialog webview"); ++page) {
        const char* back = shows(play, "Button_modoru_home") ? "Button_modoru_home" : "Button_back";
        ASSERT_TRUE(play.tap(back));
        play.step(60);
    }
    ASSERT_FALSE(shows(play, "Register/Dialog webview"));
}

/// Turns the pages of the open tutorial card to its end and closes it.
void readTutorial(Harness& play, const std::string& set, const std::string& shot) {
    const std::string card = "Canvas/MainObj/" + set + "/";
    ASSERT_TRUE(
        play.waitFor([&] { return shows(play, card + "bt_close") || shows(play, card + "bt_next"); }, 60 * 20, set));
    play.step(40);
    play.screenshot(shot);
    for (int page = 0; page < 10 && shows(play, card + "bt_next"); ++page) {
        ASSERT_TRUE(play.tap(card + "bt_next"));
        play.step(20);
    }
    ASSERT_TRUE(play.tap(card + "bt_close"));
}

TEST(TownJourney, AGuestTakesACharacterAtTheGateReadsTheTutorialsAndWalks) {
    AppPlayer app;
    Harness& play = app.launch();
    toHome(app, play);
    ASSERT_TRUE(Rux2App::Lib::ManagerObject::player->chara1->IsNuvego()) << "a new guest has an egg";
    ASSERT_TRUE(play.tap("Town"));
    ASSERT_TRUE(app.reach("GestGate"));
    ASSERT_TRUE(play.waitFor([&] { return pressable(play, "Button_yes"); }, 180, "the gate to open"));
    play.screenshot("GestGate");
    ASSERT_TRUE(play.tap("Button_no"));
    EXPECT_FALSE(pressable(play, "Button_yes")) << "the gate closes while it makes another";
    ASSERT_TRUE(play.waitFor([&] { return pressable(play, "Button_yes"); }, 180, "the gate to open again"));
    ASSERT_TRUE(play.tap("Button_yes"));
    ASSERT_TRUE(app.reach("Town"));
    EXPECT_FALSE(Rux2App::Lib::ManagerObject::player->chara1->IsNuvego());

    readTutorial(play, "tutorial1", "Tutorial1");
    ASSERT_TRUE(play.waitFor([&] { return play.engine().scenes().find("TownEvent_tutorial1") == nullptr; }, 60,
                             "the first tutorial to close"));
    // The practice hearts fly before the second set of pages: a guest gets the pages for everyone.
    readTutorial(play, "tutorial3", "Tutorial2");
    TownMain* main = town(play);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(play.waitFor([&] { return main->ttstep == 100; }, 120, "the tutorial's end"));
    play.step(60);
    play.screenshot("Town");

    // A tap on the street walks the player's character there, at its own brisk pace.
    engine::Node& walker = playerGroup(*main);
    const engine::Vec3 from = walker.position();
    play.tapAt(onScreen(*main, {from.x + 4, -1, -3}));
    play.step(20);
    EXPECT_GT(walker.position().x, from.x + 2) << "8 units a second";
    ASSERT_TRUE(play.waitFor([&] { return std::abs(walker.position().x - (from.x + 4)) < 0.05f; }, 60, "the walk"));
    EXPECT_NEAR(walker.position().z, -3, 0.05f);

    // A drag to the right lets the camera glide along the street to the left, away from the character.
    const float cameraX = main->cb->node().position().x;
    ASSERT_TRUE(play.drag("Town/Ground", {500, 0}, 12));
    play.step(30);
    EXPECT_LT(main->cb->node().position().x, cameraX - 3);
    EXPECT_FALSE(main->cb->followChara);
    EXPECT_NEAR(walker.position().x, from.x + 4, 0.05f) << "a drag is no tap";
    play.step(120);
    play.screenshot("Town-looking-around");

    // The board of news stands to the left: the camera glides on until it shows, and a tap there opens the page.
    for (int i = 0; i < 6 && main->cb->node().position().x > -28; ++i) {
        ASSERT_TRUE(play.drag("Town/Ground", {700, 0}, 8));
        play.step(90);
    }
    ASSERT_TRUE(play.tap("Town/Street/News/Kanban"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Register/Dialog webview"); }, 120, "the event board"));
    EXPECT_TRUE(main->cb->lockFlag) << "the town waits while the page is open";
    play.step(30);
    play.screenshot("Town-board");
    ASSERT_TRUE(play.tap("Button_back"));
    ASSERT_TRUE(play.waitFor([&] { return !main->cb->lockFlag; }, 120, "the town to take taps again"));

    // Walking back to the middle of the picture brings the camera with the character again.
    play.tapAt({910, 800});
    ASSERT_TRUE(play.waitFor([&] { return main->cb->followChara; }, 60 * 10, "the camera to follow"));
    play.step(120);

    // A tap on one's own character opens the stamps; the stamp goes up over it and to the server.
    ASSERT_TRUE(play.tap("Town/TownUsers/Player/PlayerCharas/col1"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "StampDialog"); }, 30, "the stamps"));
    play.step(20);
    play.screenshot("Town-stamps");
    ASSERT_TRUE(play.tap("Stamp2"));
    ASSERT_TRUE(play.waitFor([&] { return !shows(play, "StampDialog"); }, 30, "the stamps to close"));
    EXPECT_NE(main->tplayer->stamp(), nullptr);
    play.step(30);
    play.screenshot("Town-stamp");
    const auto sent = app.commands();
    EXPECT_NE(std::find(sent.begin(), sent.end(), 14), sent.end());
}

}  // namespace
}  // namespace nuvlet::testing
