// Each way a start-up can end short of Home ends in its own notice, with a button that leads on.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tests/play/app_player.h"
#include "tests/play/app_steps.h"
#include "toy/data/byte_management.h"

namespace nuvlet::testing {
namespace {

struct Case {
    const char* name;
    standin::Config config;
    bool serverUp;
    /// The view or the panel picture that must show, and the button on it.
    const char* notice;
    const char* button;
};

TEST(StartNotices, EachEndsInItsOwnNoticeWithAWayOn) {
    const Case cases[] = {
        {"update required", {.appVersion = "9.0.0"}, true, "View4", "yes"},
        {"maintenance", {.maintenance = true}, true, "Logo rest", "Button_reboot"},
        {"no server", {}, false, "Logo lost", "Button_reboot"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A new phone for each case, as one that had already agreed to the terms would not show
        // the agree button awaited below.
        AppPlayer app(each.config);
        app.serverUp = each.serverUp;
        Harness& play = app.launch();
        // The agree button and the title are expected even with the server down; the three causes
        // come to light only after the title is tapped.
        ASSERT_TRUE(play.waitFor([&] { return shows(play, "doui"); }, 600, "the agree button"));
        ASSERT_TRUE(play.tap("doui"));
        ASSERT_TRUE(play.waitFor([&] { return shows(play, "tapstart"); }, 120, "the title"));
        ASSERT_TRUE(play.tap("View2"));
        // Allows 3600 steps, a minute at 60 a second, against two seconds for the title.
        ASSERT_TRUE(play.waitFor([&] { return shows(play, each.notice); }, 60 * 60, each.notice));
        play.step(30);
        play.screenshot(std::string("Notice ") + each.name);
        EXPECT_TRUE(play.tap(each.button));
        // The button must lead on without letting the player slip past the notice into Home.
        EXPECT_EQ(play.engine().scenes().find("Home"), nullptr);
    }
}

TEST(StartNotices, DataMovedToAnotherPhoneSaysSoAndStartsAfresh) {
    AppPlayer app;
    // The server tells a phone whose account has gone to another phone by the login's moving flag.
    app.store("UserId", 4242);
    app.script = [](int command) -> std::optional<std::string> {
        if (command != 11) return std::nullopt;
        return R"({"ResultCode":0,"c":11,"ResultDetail":0,"UserId":0,"UserKind":0,"AppCode":"","AppVersion":"1.0.0",
            "TermsCount":1,"AssetVersion":"7","MovingFlag":"1","LoginCode":"","InfoHtml":"news","EventInfoHtml":"bbs",
            "YzidFlag":"OFF","YzidName":"","MenteFlag":"0","UserLang":"1"})";
    };
    Harness& play = app.launch();
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "doui"); }, 600, "the agree button"));
    ASSERT_TRUE(play.tap("doui"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "tapstart"); }, 120, "the title"));
    ASSERT_TRUE(play.tap("View2"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "View5"); }, 60 * 60, "the moved-data notice"));
    EXPECT_TRUE(play.showsText("Your data moved"));
    play.step(30);
    play.screenshot("Notice data moved");
    // The id stored above was 4242. With 0 as the default, this holds whether the key was removed
    // or set to 0.
    EXPECT_EQ(play.host().settings().getInt("UserId", 0), 0) << "this phone starts afresh";
    EXPECT_TRUE(play.tap("Canvas/View5/Dialog/Panel/reboot"));
    EXPECT_EQ(play.engine().scenes().find("Home"), nullptr);
}

TEST(StartNotices, TermsThatDoNotLoadStopAtThePanelAndCountForNothing) {
    AppPlayer app;
    Harness& play = app.launch();
    // The web views belong to the launched app's host, so the error can be scripted only after
    // launch, and it must be in place before the first wait steps the app.
    play.host().webViews().script(std::string(AppPlayer::server) + "page/en_terms.html", {.error = "HTTP 404"});
    ASSERT_TRUE(play.waitFor([&] { return app.panelUp(); }, 600, "the error panel"));
    play.step(30);
    EXPECT_FALSE(shows(play, "doui")) << "nothing to agree to";
    // Until the terms are agreed to, the phone must not have sent the server a single command.
    EXPECT_TRUE(app.commands().empty());
    // The web view that failed to load must be hidden, not left showing beside the panel.
    EXPECT_FALSE(play.host().webViews().views().front()->visible());
    play.screenshot("Notice terms not loaded");
    // The page is back: the panel's reboot shows the terms again, to be agreed now.
    play.host().webViews().script(std::string(AppPlayer::server) + "page/en_terms.html", {});
    ASSERT_TRUE(play.tap("Button_reboot"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "doui"); }, 600, "the terms once more"));
    EXPECT_FALSE(app.panelUp());
    // Seeing the terms is not agreeing to them: the button shows again but has not been tapped, so
    // the count is still 0.
    EXPECT_EQ(play.host().settings().getInt("TermsCount", 0), 0);
}

TEST(StartNotices, ChangedTermsAskForThemAgain) {
    AppPlayer app;
    Harness& play = app.launch();
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "doui"); }, 600, "the agree button"));
    ASSERT_TRUE(play.tap("doui"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "tapstart"); }, 120, "the title"));
    // The phone remembers terms that the server no longer has.
    play.host().settings().setInt("TermsCount", 99);
    // With a count stored, this launch goes straight to the title without the agree button. The
    // difference from the server's count is found only after the title is tapped.
    Harness& again = app.launch();
    ASSERT_TRUE(again.waitFor([&] { return shows(again, "tapstart"); }, 120, "the title"));
    ASSERT_TRUE(again.tap("View2"));
    ASSERT_TRUE(again.waitFor([&] { return shows(again, "View10"); }, 60 * 60, "the changed terms' notice"));
    // The default is -1 so that a missing key fails: the app must have written 0 itself.
    EXPECT_EQ(again.host().settings().getInt("TermsCount", -1), 0);
    again.step(30);
    again.screenshot("Notice terms changed");
    ASSERT_TRUE(again.tap("Canvas/View10/Dialog/Panel/reboot"));
    // The agree button comes back because the stored count was reset; with 99 kept, the launch
    // above went to the title instead.
    ASSERT_TRUE(again.waitFor([&] { return shows(again, "doui"); }, 600, "the terms once more"));
}

TEST(StartNotices, UpdateHandsTheStoreAddressOnAndSaysSoWhenNothingOpensIt) {
    // Both runs tap the same button, and only the phone's ability to open the address differs.
    for (const bool storeHere : {true, false}) {
        SCOPED_TRACE(storeHere ? "a store opens it" : "nothing opens it");
        AppPlayer app({.appVersion = "9.0.0"});
        Harness& play = app.launch();
        // Addresses that begin with "market:" will find nothing to open them. This has to be set
        // before the update button is tapped.
        if (!storeHere) play.host().system().setUnopened("market:");
        ASSERT_TRUE(play.waitFor([&] { return shows(play, "doui"); }, 600, "the agree button"));
        ASSERT_TRUE(play.tap("doui"));
        ASSERT_TRUE(play.waitFor([&] { return shows(play, "tapstart"); }, 120, "the title"));
        ASSERT_TRUE(play.tap("View2"));
        ASSERT_TRUE(play.waitFor([&] { return shows(play, "View4"); }, 60 * 60, "the update notice"));
        play.step(30);
        ASSERT_TRUE(play.tap("Canvas/View4/Dialog/Panel/yes"));
        play.step(10);
        // The address is recorded in both runs, so opened() tells what was handed over, not
        // whether a store took it.
        ASSERT_FALSE(play.host().system().opened().empty());
        EXPECT_TRUE(play.host().system().opened().back().starts_with("market://details?id="));
        // Exactly one of the two texts may show. With a store these lines expect false and then
        // true; without one, true and then false, so the failure text replaces the request to
        // update.
        EXPECT_EQ(play.showsText("The app store did not open here."), !storeHere);
        EXPECT_EQ(play.showsText("Please update the app to keep playing."), storeHere);
        if (!storeHere) play.screenshot("Notice no app store");
        // Later still closes the app, the way on from an update it must have.
        ASSERT_TRUE(play.tap("Canvas/View4/Dialog/Panel/no"));
        EXPECT_TRUE(play.host().system().quitRequested());
    }
}

TEST(StartNotices, ACharacterLinkOpenedWhileTheAppRunsCarriesItsCodeIntoTheStartUp) {
    AppPlayer app;
    ASSERT_NO_FATAL_FAILURE(steps::toHome(app));
    Harness& play = app.play();
    // An ordinary start sends no command 38, so the single one counted at the end must come from
    // the link.
    EXPECT_TRUE(app.requests(38).empty());
    play.host().system().openFromOutside("nuvlet://open?v=friend-42");
    // The link takes the running app back to its title. The terms were agreed to on the way to
    // Home, so the agree button is not awaited again.
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "tapstart"); }, 600, "the title once more"));
    ASSERT_TRUE(play.tap("View2"));
    ASSERT_TRUE(app.reach("Home"));
    const auto links = app.requests(38);
    // The code must be sent once only; a repeat during the start-up would fail here.
    ASSERT_EQ(links.size(), 1u);
    // Only the value after "v=" travels, in base64url form, not the whole link.
    EXPECT_EQ(links[0]["v"], Rux2App::ByteManagement::String2Base64url("friend-42"));
}

}  // namespace
}  // namespace nuvlet::testing
