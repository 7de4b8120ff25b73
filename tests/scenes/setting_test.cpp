/*
 * Plays the settings scene by tapping through it and compares what it shows with what it sends.
 * The fixture scripts the connector first, a test then enters the scene, and each tap is judged by
 * the calls taken from the connector, by the state of the scene's main component or by the pages
 * that the scripted web views were asked to load. The connector writes sound settings back into
 * the shared app data, so one test's later expectations build on its earlier taps.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "scenes/games/setting/setting_layout.h"
#include "scenes/games/setting/setting_main.h"
#include "scenes/games/setting/setting_web_views.h"
#include "scenes/games/setting/sound_panel.h"
#include "tests/scenes/scene_fixture.h"

namespace Rux2App::testing {
namespace {

using Setting::SettingMain;
using Setting::View2;
using Setting::YzIdView;

// Ends in a slash, because page paths are joined straight onto it.
constexpr const char* server = "http://127.0.0.1:8642/";

/// The settings scene, opened from the home hub unless a test says otherwise, over a connector that keeps the sound
/// settings and hands out one-time codes.
class SettingTest : public SceneTest {
protected:
    // The base constructor has already cleared the shared state and built the connector, so the
    // values and scripts set here survive and have a connector to go to.
    SettingTest() {
        ManagerObject::serverUrl1 = server;
        ManagerObject::serverUrl2 = server;
        ManagerObject::app.customerNo = "0123456789abcdef";
        serve(
            "SetSoundVolume",
            [](GameCall& call) {
                // The parameters come in the order on or off, effects, music: "True,4,3," stores 4
                // for the effects and 3 for the music.
                ManagerObject::app.enabledSound = call.parameter()[0].as<bool>();
                ManagerObject::app.seVolume = call.parameter()[1].as<int>();
                ManagerObject::app.bgmVolume = call.parameter()[2].as<int>();
            },
            0);
        serve("GetYzIdPass", [](GameCall& call) { call.answer(true, std::string("K7Q2X9")); });
    }
    // With true, closing the scene leads to the home hub; with false or no value it leads to the
    // town.
    void enter(engine::Values parameter = {true}) { open("Setting", Setting::buildSettingScene, std::move(parameter)); }
    // Needs enter() first, since the canvas is dereferenced unchecked.
    SettingMain& main() { return *play.find("Canvas")->get<SettingMain>(); }
    engine::headless::ScriptedWebViews& pages() { return play.host().webViews(); }
    std::string lastPage() { return pages().loads().empty() ? "" : pages().loads().back(); }
    // View numbers count from 1 but the list from 0, so view 2 sits at index 1.
    View2& sound() { return *main().views[1]->get<View2>(); }
    /// The face of a level button of the effects' row or of the music's.
    Image& level(bool music, int level) {
        // Levels run from 1 and the buttons from 0: level 4 is the button at index 3.
        return *(music ? sound().bgmvolbtns : sound().sevolbtns)[std::size_t(level - 1)]->node().get<Image>();
    }
    // The threshold lies between the 0.4 of an unlit level under the finger and the 1 of a lit
    // one, so a touched level does not count as lit.
    bool lit(bool music, int at) { return level(music, at).color.a > 0.5f; }
};

TEST_F(SettingTest, SoundLevelsAreLitStoredAndConfirmed) {
    enter();
    play.screenshot("Setting");
    ASSERT_TRUE(play.tap("Button_sound"));
    play.step(2);
    play.screenshot("Setting-sound");
    // The music starts at 3, so levels 1 to 3 are lit and 4 and 5 are clear.
    for (int level = 1; level <= 5; ++level) EXPECT_EQ(lit(true, level), level <= 3) << level;
    EXPECT_TRUE(sound().onpus1[2]->activeSelf());
    EXPECT_FALSE(sound().onpus1[1]->activeSelf());

    // An unlit level shows faintly under the finger, and goes clear again when the finger slides off.
    const auto alpha = [this](int at) { return level(false, at).color.a; };
    // The finger stays down until release(), which is what lets the faint state be seen before the
    // level is chosen.
    ASSERT_TRUE(play.hold("Canvas/View2/Panel/SeVolume/Level4"));
    EXPECT_FLOAT_EQ(alpha(4), 0.4f);
    play.release();
    EXPECT_EQ(takeSent("SetSoundVolume"), std::vector<std::string>{"SetSoundVolume:True,4,3,"});
    EXPECT_FLOAT_EQ(alpha(4), 1);
    EXPECT_FLOAT_EQ(alpha(5), 0);
    ASSERT_TRUE(play.hold("Canvas/View2/Panel/SeVolume/Level2"));
    EXPECT_FLOAT_EQ(alpha(2), 1) << "a lit level stays as it is";
    play.release();
    // Discards the call made by choosing level 2, so that the next comparison sees the music's
    // call alone. The effects stay at 2, hence the 2 in the calls below.
    takeSent("SetSoundVolume");

    ASSERT_TRUE(play.tap("Canvas/View2/Panel/BgmVolume/Level5"));
    EXPECT_EQ(takeSent("SetSoundVolume"), std::vector<std::string>{"SetSoundVolume:True,2,5,"});
    EXPECT_TRUE(lit(true, 5));
    ASSERT_TRUE(play.tap("Canvas/View2/Panel/BgmVolume/Level5"));
    EXPECT_TRUE(takeSent("SetSoundVolume").empty()) << "the current level sends nothing";
    ASSERT_TRUE(play.tap("Button_Off"));
    // Switching off sends both volumes unchanged; just the first value differs.
    EXPECT_EQ(takeSent("SetSoundVolume"), std::vector<std::string>{"SetSoundVolume:False,2,5,"});
    play.step(2);
    EXPECT_TRUE(play.find("Button_On")->activeSelf());
    EXPECT_FALSE(play.find("Button_On_lit")->activeSelf());
    EXPECT_TRUE(play.find("Button_Off_lit")->activeSelf());
    ASSERT_TRUE(play.tap("Canvas/View2/Button_back"));
    EXPECT_EQ(main().mainState(), 1);
    ASSERT_TRUE(play.tap("Canvas/View1/Button_close"));
    settle();
    EXPECT_TRUE(current("Home"));
}

TEST_F(SettingTest, HelpPagesOpenOverTheMenuAndALoadErrorFreesIt) {
    enter();
    ASSERT_TRUE(play.tap("Button_contacts"));
    play.step(3);
    EXPECT_EQ(main().webView(), 2);
    // Compares the beginning alone, as what follows "r=" is left open.
    EXPECT_EQ(lastPage().rfind(std::string(server) + "page/en_contactus.html?id=0123456789abcdef&r=", 0), 0u)
        << lastPage();
    play.screenshot("Setting-help");
    // On a screen 1024 pixels high the page covers its 1152 × 662 units exactly, raised by 25.
    EXPECT_EQ(pages().views().back()->margins(), (std::array<int, 4>{334, 156, 334, 206}));
    ASSERT_TRUE(play.tap("Canvas/HelpView/Button_webback"));
    EXPECT_EQ(main().webView(), 0);

    // The failure has to be scripted before the tap that loads the page.
    pages().script(std::string(server) + "page/en_terms.html", {.error = "host unreachable"});
    ASSERT_TRUE(play.tap("Button_terms"));
    ASSERT_TRUE(play.waitFor([&] { return main().webView() == 0; }, 60, "the failed page to close"));
    ASSERT_TRUE(play.tap("Button_help"));
    play.step(2);
    EXPECT_EQ(lastPage().rfind(std::string(server) + "page/en_help.html?r=", 0), 0u) << "the menu works again";
}

TEST_F(SettingTest, TheAccountPagesOpenWithTheirCodeAndSpeakBack) {
    std::vector<std::string> logged;
    // Collects the log for as long as the tap lives, to show below that the one-time code is not
    // written to it.
    Log::Tap tap([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
    const std::string link = std::string(server) + "api/yzidjoin.php";
    // Of the three messages the address is opened by the system, and the last one closes the view
    // without a tap.
    pages().script(link, {.messages = {"ua=Mozilla/5.0", "https://example.com/help", "returnsetting"}});
    enter();
    ASSERT_TRUE(play.tap("Button_yzid"));
    ASSERT_TRUE(play.waitFor([&] { return main().webView() == 3; }, 120, "the account view"));
    EXPECT_EQ(lastPage().rfind(link + "?login=K7Q2X9&r=", 0), 0u) << lastPage();
    ASSERT_TRUE(play.waitFor([&] { return main().webView() == 0; }, 120, "the page's way back"));
    EXPECT_EQ(play.host().system().opened(), std::vector<std::string>{"https://example.com/help"});
    for (const std::string& line : logged) EXPECT_EQ(line.find("K7Q2X9"), std::string::npos) << line;

    // The move page shows the way back once an account page has loaded.
    ASSERT_TRUE(play.tap("Button_mvapp"));
    ASSERT_TRUE(play.waitFor([&] { return main().webView() == 3; }, 120, "the account view"));
    EXPECT_EQ(lastPage().rfind(std::string(server) + "api/yzidmov.php?login=K7Q2X9&r=", 0), 0u) << lastPage();
    // This page has no script to send it back, so the view stays open until its own button is
    // tapped.
    ASSERT_TRUE(play.waitFor([&] { return main().views[3]->get<YzIdView>()->BackButton->activeSelf(); }, 120,
                             "the account page's back button"));
    play.screenshot("Setting-account");
    // On 1820 × 1024 the sides are (1820 - 1216) / 2 = 302. The height leaves (1024 - 766) / 2 =
    // 129, which the raise turns into 59 above and 199 below.
    EXPECT_EQ(pages().views().back()->margins(), (std::array<int, 4>{302, 59, 302, 199})) << "1216 × 766, raised by 70";
    ASSERT_TRUE(play.tap("Canvas/YzIdView/Button_webback"));
    EXPECT_EQ(main().webView(), 0);
}

TEST_F(SettingTest, AnAddedViewShowsOnTopOfTheMenuWhichStays) {
    enter();
    engine::Node* sound = main().views[1].get();
    main().addview(2);
    EXPECT_TRUE(sound->activeSelf());
    EXPECT_TRUE(main().views[0]->activeSelf()) << "the menu stays beneath";
    // Siblings are drawn in order, so the last index is the topmost.
    EXPECT_EQ(sound->siblingIndex(), sound->parent()->childCount() - 1) << "drawn last, on top";
    EXPECT_EQ(main().mainState(), 1);
    main().addview(0);
    main().addview(5);
    EXPECT_EQ(main().mainState(), 1) << "no such view";
}

TEST_F(SettingTest, OpenedFromTheTownItOffersNoAccountAndGoesBackThere) {
    // A missing value and an explicit false must behave alike.
    for (const engine::Values& parameter : {engine::Values{}, engine::Values{false}}) {
        enter(parameter);
        EXPECT_FALSE(main().panel2->activeSelf());
        ASSERT_TRUE(play.tap("Canvas/View1/Button_close"));
        settle();
        EXPECT_TRUE(current("Town"));
    }
}

}  // namespace
}  // namespace Rux2App::testing
