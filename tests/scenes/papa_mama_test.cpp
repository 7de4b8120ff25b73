/*
 * Checks the parents' page on the headless frame: its settings window and its way into the game.
 * The fixture sets three app flags before it opens the scene, and the tests then tap toggles and
 * compare both the toggles' state and the calls that reach the connector. Each takeSent() hands
 * over the calls since the last one, so the order of the checks matters.
 */
#include <gtest/gtest.h>

#include "scenes/home/papamama/papa_mama.h"
#include "scenes/home/papamama/papa_mama_layout.h"
#include "tests/scenes/scene_fixture.h"

namespace Rux2App::testing {
namespace {

class PapaMamaTest : public SceneTest {
protected:
    // The flags must be set before open(), as the window shows them: true, false and 1 become
    // Toggle1, Toggle0 and Toggle1 in the three groups.
    PapaMamaTest() {
        ManagerObject::app.enabledSearchTarget = true;
        ManagerObject::app.enabledViewSearchFriend = false;
        ManagerObject::app.enabledStampArea = 1;
        serve("SetPapaMama", [](GameCall& call) { call.answer(true); });
        open("PapaMama", PapaMama::buildPapaMamaScene);
    }
    bool on(const std::string& group, int toggle) {
        return play.find("Canvas/PapaMamaSettingsWindow/Settings/Panel/" + group + "/Toggle" + std::to_string(toggle))
            ->get<Toggle>()
            ->isOn();
    }
    bool tapChoice(const std::string& group, int toggle) {
        return play.tap("Canvas/PapaMamaSettingsWindow/Settings/Panel/" + group + "/Toggle" + std::to_string(toggle));
    }
};

TEST_F(PapaMamaTest, TheSettingsShowTheFlagsAndEveryChoiceSendsAllThree) {
    play.screenshot("PapaMama");
    ASSERT_TRUE(play.tap("SettingsButton"));
    play.step(2);
    play.screenshot("PapaMama-settings");
    EXPECT_TRUE(on("Group0", 1));
    EXPECT_TRUE(on("Group1", 0));
    EXPECT_TRUE(on("Group2", 1));
    EXPECT_EQ(takeSent("SetPapaMama"), std::vector<std::string>{}) << "opening the window sends nothing";

    ASSERT_TRUE(tapChoice("Group0", 0));
    // The flags start as 1,0,1. Choosing Toggle0 in Group0 changes the first alone, yet all three
    // are sent, giving 0,0,1.
    EXPECT_EQ(takeSent("SetPapaMama"), std::vector<std::string>{"SetPapaMama:0,0,1,"});
    EXPECT_FALSE(on("Group0", 1));
    // The chosen one stays chosen, and choosing it again sends nothing.
    ASSERT_TRUE(tapChoice("Group0", 0));
    EXPECT_TRUE(on("Group0", 0));
    EXPECT_TRUE(takeSent("SetPapaMama").empty());
    ASSERT_TRUE(tapChoice("Group2", 0));
    // Builds on the earlier choice: the first flag is still 0, so clearing the third sends 0,0,0.
    EXPECT_EQ(takeSent("SetPapaMama"), std::vector<std::string>{"SetPapaMama:0,0,0,"});

    ASSERT_TRUE(play.tap("Button_close"));
    play.step(2);
    ASSERT_TRUE(play.tap("Button_home"));
    settle();
    EXPECT_TRUE(current("Home"));
}

TEST_F(PapaMamaTest, TheGameIsPlayedFromHereAndComesBack) {
    EXPECT_FALSE(play.find("GPSButton")->activeSelf());
    ASSERT_TRUE(play.tap("MiniGameButton"));
    settle();
    EXPECT_TRUE(current("Minigame2"));
    EXPECT_EQ(view->history().back(), "Minigame2");
}

}  // namespace
}  // namespace Rux2App::testing
