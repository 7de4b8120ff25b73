// Dressing the avatar and choosing a birthplace from Home, then finding both again after the app is started afresh
// on the same phone, against the stand-in server.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frame/view/chara/avatar_behaviour.h"
#include "scenes/home/home/home_main.h"
#include "tests/play/app_player.h"
#include "tests/play/app_steps.h"

namespace nuvlet::testing {
namespace {

using Rux2App::Home::HomeMain;

// Checks that the hair and birthplace picked in the profile set-up show on the player's own page
// and come back after a second launch. comeHome brings each launch to a settled Home, and textOf
// and shownHair then read the page's nodes, so the checks see what the player would see. Both
// launches have to use the same AppPlayer, because a new one would be a new phone.
std::string textOf(Harness& play, const std::string& path) {
    engine::Node* node = play.find(path);
    // A missing node and a node without text both read as "(none)", so a wrong path fails the
    // comparison and shows up in its message.
    return node && node->get<engine::Text>() ? node->get<engine::Text>()->text() : "(none)";
}

/// Starts the app and comes Home, past the title and the pop-ups of the first arrival.
void comeHome(AppPlayer& app, bool first) {
    Harness& play = app.launch();
    // The agree button is expected only on the phone's first launch. Waiting for it on the second
    // would run out the 600 steps, ten seconds at 60 a second.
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
    // The condition does work as well as checking: on each pass it taps whichever back button
    // shows, so the pop-ups may come in any number and order. It holds once the hub is ready and
    // its pop-up state is Finished.
    ASSERT_TRUE(play.waitFor(
        [&] {
            for (const char* back : {"Button_modoru_home", "Button_back"})
                if (shows(play, back)) play.tap(back);
            return hub->ready() && hub->state() == HomeMain::PopUp::Finished;
        },
        60 * 30, "the arrival's pop-ups"));
    play.step(10);
}

int shownHair(Harness& play) {
    engine::Node* avatar = play.find(steps::ownProfile + "UserInfo/AvatarCard/Avatar");
    return avatar ? avatar->get<Rux2App::View::AvatarBehaviour>()->hair() : 0;
}

TEST(ProfileJourney, TheAvatarAndTheBirthplaceChosenAreThereAfterARestart) {
    AppPlayer app;
    comeHome(app, true);
    steps::openProfile(app);
    Harness& play = app.play();
    const int hairBefore = shownHair(play);

    ASSERT_TRUE(play.tap(steps::ownProfile + "Button_setup"));
    ASSERT_TRUE(
        play.waitFor([&] { return shows(play, steps::profileSetup + "PartsCard/Button_hair"); }, 120, "the set-up"));
    // The choice made with 6 here is the one the checks below expect as hair 1307.
    ASSERT_NO_FATAL_FAILURE(steps::chooseHair(play, 6));
    play.step(120);

    ASSERT_TRUE(play.tap(steps::profileSetup + "PlaceCard/Button_birthplace"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Canvas/PrefectureSelectWindow"); }, 120, "the birthplaces"));
    play.step(4);
    steps::pickCell(play, "PrefectureSelectWindow", 4);
    ASSERT_TRUE(play.tap("Canvas/PrefectureSelectWindow/Window/Panel/Button_ok"));
    ASSERT_TRUE(
        play.waitFor([&] { return textOf(play, steps::profileSetup + "PlaceCard/PrefectureName") == "Emberpeak"; }, 300,
                     "the birthplace to be stored"));
    // The new name can show while the busy mark is still up, so the mark must go before the done
    // button is tapped.
    ASSERT_TRUE(play.waitFor([&] { return !shows(play, "Register/Busy/Busy"); }, 300, "the busy mark to go"));
    ASSERT_TRUE(play.tap(steps::profileSetup + "Button_done"));
    play.step(10);
    EXPECT_EQ(textOf(play, steps::ownProfile + "UserInfo/PlaceCard/PrefectureName"), "Emberpeak");
    EXPECT_EQ(shownHair(play), 1307);
    // Without this, an avatar that already wore hair 1307 would pass with no change made.
    EXPECT_NE(hairBefore, 1307);

    // A new run on the same phone: the server gives back what was saved.
    comeHome(app, false);
    steps::openProfile(app);
    EXPECT_EQ(textOf(app.play(), steps::ownProfile + "UserInfo/PlaceCard/PrefectureName"), "Emberpeak");
    // Asks app.play() again, since the play reference was taken from the first run.
    EXPECT_EQ(shownHair(app.play()), 1307);
    app.play().screenshot("Profile_restart");
}

}  // namespace
}  // namespace nuvlet::testing
