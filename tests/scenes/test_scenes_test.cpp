// The developers' test scenes, opened as `--scene` opens them, with no game server anywhere.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "frame/game_event_handler.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/view/chara/chara_behaviour.h"
#include "scenes/games/test_scenes/test_main.h"
#include "tests/scenes/devtools_fixture.h"

namespace Rux2App::testing {
namespace {

using namespace Lib;

// Opens the fixture's default scene and begins each test with its preview already running.
class TestMainScene : public DevToolsTest {
protected:
    TestMainScene() {
        waitForServices();
        // The component is missing until the scene has built its canvas, so the condition checks
        // for it before asking whether it has started.
        play.waitFor([this] { return test() && test()->started(); }, 600, "the preview");
        play.step(30);
    }
    ::Rux2App::Test::TestMain* test() {
        engine::Node* canvas = play.find("Canvas");
        // Looked up afresh at each call. The full name is needed because a plain Test inside a
        // fixture means the GoogleTest base class.
        return canvas ? canvas->get<::Rux2App::Test::TestMain>() : nullptr;
    }
};

class TownEventTestScene : public DevToolsTest {
protected:
    TownEventTestScene() : DevToolsTest("TownEventTest") {}
};

TEST_F(TownEventTestScene, DrawsTheCharacterOnceTheTablesAreIn) {
    auto* view = play.find("chara1")->get<View::CharaBehaviour>();
    // The component exists before its character can be drawn, so the test waits for ready() and
    // not just for the object.
    ASSERT_TRUE(play.waitFor([&] { return view->ready(); }, 900, "the event's character"));
    EXPECT_TRUE(play.showsText("Event character"));
    play.screenshot("town_event_test");
}

TEST_F(TestMainScene, PreviewsTheFixturePlayerWithoutAServer) {
    EXPECT_EQ(ManagerObject::app.build, "local");
    EXPECT_EQ(ManagerObject::app.debugCode, 255);
    EXPECT_EQ(ManagerObject::player->chara1->id(), 16);
    EXPECT_TRUE(play.showsText("Preview"));
    // The panel must still exist, just hidden; a missing one would be null here.
    EXPECT_FALSE(play.find("WaitPanel")->activeInHierarchy());
    EXPECT_TRUE(test()->chara->ready());
    EXPECT_TRUE(test()->pet->ready());
    play.screenshot("test_main");
}

TEST_F(TestMainScene, TheFieldsChangeWhatShows) {
    // Each change takes three steps: the tap puts the focus in the field, the typing fills it, and
    // the button applies it.
    ASSERT_TRUE(play.tap("Field_chara"));
    ASSERT_TRUE(play.type("1,22,22,22,22,1,1,1,0,31,0"));
    ASSERT_TRUE(play.tap("Button_chara"));
    play.step(30);
    ASSERT_TRUE(play.tap("Button_walk"));
    play.step(10);
    // The label is optional; the empty fallback turns a missing one into a failed comparison.
    EXPECT_EQ(test()->chara->nowlabel().value_or(""), "walk");

    ASSERT_TRUE(play.tap("Field_item"));
    ASSERT_TRUE(play.type("nv18_as16053_1"));
    ASSERT_TRUE(play.tap("Button_item"));
    play.step(60);
    EXPECT_TRUE(play.showsText("add94=")) << "the item's data file is read from item_en/nv18";
    play.screenshot("test_main_item");

    // A malformed field says what it wants instead of failing.
    ASSERT_TRUE(play.tap("Field_pet"));
    ASSERT_TRUE(play.type("seven"));
    ASSERT_TRUE(play.tap("Button_pet"));
    // Checked without stepping, so the refusal has to show at once, whereas the item below gets 60
    // frames for its file to be looked up.
    EXPECT_TRUE(play.showsText("a pet id"));
    ASSERT_TRUE(play.tap("Field_item"));
    ASSERT_TRUE(play.type("x"));
    ASSERT_TRUE(play.tap("Button_item"));
    play.step(60);
    EXPECT_TRUE(play.showsText("no data file"));

    ASSERT_TRUE(play.tap("Button_load"));
    play.step(60);
    EXPECT_TRUE(play.showsText("package season1: "));
    // The line above accepts any count, so this one rules out an empty package.
    EXPECT_FALSE(play.showsText("package season1: 0 assets"));
}

TEST_F(TestMainScene, TheCallTestAsksTheOfflineConnectorAndTheSceneHearsUserUpdatesWhileActive) {
    std::vector<std::string> lines;
    engine::Log::Tap tap([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    const auto logged = [&](std::string_view part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_EQ(play.find("Button_call"), nullptr) << "no button starts it";
    // Started by hand, since no button does it.
    test()->startRoutine(test()->mcalltest());
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("GetMinigameInfo: a package of"); }, 240, "the answer"));
    EXPECT_FALSE(play.showsText("a package of 0 assets")) << "the first game's package comes with its answer";
    EXPECT_TRUE(logged("Test.mcalltest: assetBundle="));
    play.screenshot("test_main_call");

    // The user-update event is heard only while the scene's object is active; going says nothing by itself.
    Lib::Events::GameEventHandler::OnUserUpdateEvent.raise();
    // No step lies between the event and this check, so the listener has to run within raise().
    EXPECT_TRUE(logged("Test.onUserUpdate"));
    // Forgets the earlier line, which would otherwise satisfy the search after the object is
    // switched off.
    lines.clear();
    test()->node().setActive(false);
    Lib::Events::GameEventHandler::OnUserUpdateEvent.raise();
    EXPECT_FALSE(logged("Test.onUserUpdate"));
    // Called directly, this writes its line; unloading the scene further down must not write it
    // again.
    test()->Destroy();
    EXPECT_TRUE(logged("Test.Destroy"));
    lines.clear();
    play.engine().scenes().unload(*play.engine().scenes().active());
    // Gives the unload two frames to finish before the log is judged.
    play.step(2);
    EXPECT_FALSE(logged("Test.Destroy"));
}

class SmallTestScene : public DevToolsTest, public ::testing::WithParamInterface<const char*> {
protected:
    // GetParam() is static and its value is set before the fixture is constructed, so it can be
    // passed to the base class.
    SmallTestScene() : DevToolsTest(GetParam()) {}
};

TEST_P(SmallTestScene, RunsAndWritesItsLines) {
    std::vector<std::string> lines;
    // Set before the wait for the services, so lines written during that wait are caught as well.
    engine::Log::Tap tap([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    waitForServices();
    play.step(10);
    EXPECT_TRUE(play.showsText(std::string(GetParam()) == "AvatarTest" ? "Avatar test" : "Sprite bounds"));
    // Any name but AvatarTest is held to the sprite scene's text and line, so a further scene in
    // the list below needs its own case here and above.
    const char* wanted = std::string(GetParam()) == "AvatarTest" ? "True" : "bounds size=";
    EXPECT_TRUE(
        std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(wanted); }));
    play.screenshot(std::string("test_scene_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(DeveloperScenes, SmallTestScene, ::testing::Values("AvatarTest", "TestB"));

}  // namespace
}  // namespace Rux2App::testing
