// Dressing the avatar and choosing a birthplace from Home, then finding both again after the app is started afresh
// on the same phone, against the stand-in server.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/view/chara/avatar_behaviour.h"
#include "scenes/home/home/home_main.h"
#include "tests/play/app_player.h"

namespace nuvlet::testing {
namespace {

using Rux2App::Home::HomeMain;

const std::string kProfile = "Canvas/SelfProfileWindow/Window/Panel/";
const std::string kSetup = "Canvas/ProfileSetupWindow/Window/Panel/";

std::string textOf(Harness& play, const std::string& path) {
    engine::Node* node = play.find(path);
    return node && node->get<engine::Text>() ? node->get<engine::Text>()->text() : "(none)";
}

/// Starts the app and comes Home, past the title and the pop-ups of the first arrival.
void comeHome(AppPlayer& app, bool first) {
    Harness& play = app.launch();
    if (first) {
        ASSERT_TRUE(play.waitFor([&] { return shows(play, "doui"); }, 600, "the agree button"));
        ASSERT_TRUE(play.tap("doui"));
    }
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "tapstart"); }, 600, "the tap prompt"));
    ASSERT_TRUE(play.tap("View2"));
    ASSERT_TRUE(app.reach("Home"));
    engine::Scene* scene = play.engine().scenes().find("Home");
    auto* hub = scene ? scene->find("Canvas")->get<HomeMain>() : nullptr;
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(play.waitFor(
        [&] {
            for (const char* back : {"Button_modoru_home", "Button_back"})
                if (shows(play, back)) play.tap(back);
            return hub->ready() && hub->state() == HomeMain::PopUp::Finished;
        },
        60 * 30, "the arrival's pop-ups"));
    play.step(10);
}

/// Taps the `index`th cell of the open picker's grid.
void pickCell(Harness& play, const std::string& window, int index) {
    engine::Node* grid = play.find("Canvas/" + window + "/Window/Panel/List/Content");
    ASSERT_NE(grid, nullptr);
    engine::Node* cell = nullptr;
    int at = 0;
    for (engine::Node& child : grid->children())
        if (at++ == index) cell = &child;
    ASSERT_NE(cell, nullptr);
    engine::InterfaceFrame frame;
    frame.build(play.engine());
    const auto* rect = cell->get<engine::RectTransform>();
    play.tapAt(rect->toScreen()(rect->rect().centre()));
    play.step(4);
}

void openProfile(AppPlayer& app) {
    Harness& play = app.play();
    ASSERT_TRUE(play.tap("Profile"));
    ASSERT_TRUE(app.reach("Profile"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, kProfile + "Button_setup"); }, 600, "the profile window"));
    play.step(20);
}

int shownHair(Harness& play) {
    engine::Node* avatar = play.find(kProfile + "UserInfo/AvatarCard/Avatar");
    return avatar ? avatar->get<Rux2App::View::AvatarBehaviour>()->hair() : 0;
}

TEST(ProfileJourney, TheAvatarAndTheBirthplaceChosenAreThereAfterARestart) {
    AppPlayer app;
    comeHome(app, true);
    openProfile(app);
    Harness& play = app.play();
    const int hairBefore = shownHair(play);

    ASSERT_TRUE(play.tap(kProfile + "Button_setup"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, kSetup + "PartsCard/Button_hair"); }, 120, "the set-up"));
    ASSERT_TRUE(play.tap(kSetup + "PartsCard/Button_hair"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Canvas/AvatarElementSelectWindow"); }, 120, "the hair"));
    play.step(4);
    pickCell(play, "AvatarElementSelectWindow", 6);
    ASSERT_TRUE(play.tap("Canvas/AvatarElementSelectWindow/Window/Panel/Button_ok"));
    ASSERT_TRUE(play.waitFor([&] { return !shows(play, "Canvas/AvatarElementSelectWindow"); }, 60, "the picker to go"));
    play.step(120);

    ASSERT_TRUE(play.tap(kSetup + "PlaceCard/Button_birthplace"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Canvas/PrefectureSelectWindow"); }, 120, "the birthplaces"));
    play.step(4);
    pickCell(play, "PrefectureSelectWindow", 4);
    ASSERT_TRUE(play.tap("Canvas/PrefectureSelectWindow/Window/Panel/Button_ok"));
    ASSERT_TRUE(play.waitFor([&] { return textOf(play, kSetup + "PlaceCard/PrefectureName") == "Emberpeak"; }, 300,
                             "the birthplace to be stored"));
    ASSERT_TRUE(play.waitFor([&] { return !shows(play, "Register/Busy/Busy"); }, 300, "the busy mark to go"));
    ASSERT_TRUE(play.tap(kSetup + "Button_done"));
    play.step(10);
    EXPECT_EQ(textOf(play, kProfile + "UserInfo/PlaceCard/PrefectureName"), "Emberpeak");
    EXPECT_EQ(shownHair(play), 1307);
    EXPECT_NE(hairBefore, 1307);

    // A new run on the same phone: the server gives back what was saved.
    comeHome(app, false);
    openProfile(app);
    EXPECT_EQ(textOf(app.play(), kProfile + "UserInfo/PlaceCard/PrefectureName"), "Emberpeak");
    EXPECT_EQ(shownHair(app.play()), 1307);
    app.play().screenshot("Profile_restart");
}

}  // namespace
}  // namespace nuvlet::testing
