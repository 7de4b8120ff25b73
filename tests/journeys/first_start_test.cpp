// The first start on a new phone, and the next one: the terms, the title, the login and downloads, Home and its
// first pop-up, all tapped where a finger would tap, and checked by what the screen, the speaker and the server got.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/view/scripts/rux_timer.h"
#include "scenes/home/home/home_main.h"
#include "tests/play/app_player.h"

namespace nuvlet::testing {
namespace {

using Rux2App::Home::HomeMain;

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// True if the clip is anywhere in the list of sounds, however long ago it was played.
bool played(Harness& play, const std::string& clip) {
    for (const auto& sound : play.sounds())
        if (sound.clip == clip) return true;
    return false;
}

// Null until the Home scene is loaded, so the tests call it only after reaching Home.
HomeMain* home(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("Home");
    engine::Node* canvas = scene ? scene->find("Canvas") : nullptr;
    return canvas ? canvas->get<HomeMain>() : nullptr;
}

// Both starts use one AppPlayer, so what the first leaves on the phone, its settings and
// downloads, is what the second start finds.
TEST(FirstStart, TermsThenTitleThenHomeAndASecondStartGoesStraightThrough) {
    AppPlayer app;
    Harness& play = app.launch();

    ASSERT_TRUE(play.waitFor([&] { return shows(play, "doui"); }, 600, "the agree button"));
    EXPECT_TRUE(contains(app.pages(), std::string(AppPlayer::server) + "page/en_terms.html"));
    EXPECT_TRUE(play.showsText("Terms of use"));
    // Checked while the agree button is still waiting, since the commands begin once the terms are
    // behind.
    EXPECT_TRUE(app.commands().empty()) << "nothing is sent before the terms are agreed";
    ASSERT_TRUE(play.tap("doui"));

    ASSERT_TRUE(play.waitFor([&] { return shows(play, "tapstart"); }, 120, "the tap prompt"));
    play.step(30);
    EXPECT_TRUE(play.showsText("Tap to start"));
    EXPECT_TRUE(play.showsText("Version."));
    EXPECT_TRUE(played(play, "bgm01")) << "the title's music";
    play.screenshot("Title");
    ASSERT_TRUE(play.tap("View2"));
    EXPECT_TRUE(played(play, "se11")) << "the tap's sound";

    ASSERT_TRUE(play.waitFor([&] { return shows(play, "View9"); }, 60, "the waiting view"));
    EXPECT_TRUE(play.showsText("Getting the town ready"));
    play.step(20);
    play.screenshot("Waiting");
    ASSERT_TRUE(app.reach("Home"));
    // This kept count goes with the second start below, which must reach the title without asking
    // for the terms page.
    EXPECT_EQ(play.host().settings().getInt("TermsCount", 0), 1) << "the terms count the server gave is kept";
    EXPECT_FALSE(app.packageDownloads().empty());

    HomeMain* hub = home(play);
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(play.waitFor([&] { return hub->ready(); }, 600, "Home to be ready"));
    EXPECT_TRUE(play.showsText("Town"));
    EXPECT_TRUE(play.showsText("Link your toy"));
    EXPECT_TRUE(play.showsText("For parents"));

    // The first arrival walks through the help, the news and the event board, each a page that the server has.
    const std::string pages = std::string(AppPlayer::server) + "page/";
    // One row for each page: the state Home is in while it is open, the page's file, the title on
    // screen, the closing button's path below the window, and the picture's name.
    struct PopUp {
        HomeMain::PopUp open;
        const char* page;
        const char* title;
        const char* back;
        const char* shot;
    };
    // The rows stand in the order in which Home opens the pages. The help has its own closing
    // button, while the news and the board share one name.
    const PopUp chain[] = {
        {HomeMain::PopUp::HelpOpen, "en_howto_home.html", "How to play", "Buttons_howto/Button_modoru_home",
         "Home_help"},
        {HomeMain::PopUp::NewsOpen, "news.html", "News", "Button_back", "Home_news"},
        {HomeMain::PopUp::BoardOpen, "bbs.html", "Notice board", "Button_back", "Home_board"},
    };
    for (const PopUp& step : chain) {
        SCOPED_TRACE(step.page);
        // All three pages use the same window path, so the state is awaited first. The window
        // alone could still be that of the page before.
        ASSERT_TRUE(play.waitFor([&] { return hub->state() == step.open; }, 120, step.title));
        ASSERT_TRUE(play.waitFor([&] { return shows(play, "Register/Dialog webview/Window"); }, 120, "the page"));
        // Two separate checks: that the app asked for the page, and that the server has such a
        // page to give.
        EXPECT_TRUE(contains(app.pages(), pages + step.page));
        EXPECT_TRUE(app.serves(pages + step.page));
        EXPECT_TRUE(play.showsText(step.title));
        play.step(10);
        play.screenshot(step.shot);
        ASSERT_TRUE(play.tap(std::string("Register/Dialog webview/Window/") + step.back));
    }
    ASSERT_TRUE(play.waitFor([&] { return hub->state() == HomeMain::PopUp::Finished; }, 120, "the chain's end"));
    // The fallback of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(play.host().settings().getInt("CheckedHelp", -1), 0) << "the help comes again: its box was not ticked";
    EXPECT_EQ(play.host().settings().getString("CheckedNews"), "news");
    // A missing setting becomes an empty text, which fails the prefix check without reading an
    // absent value.
    EXPECT_TRUE(play.host().settings().getString("CheckedBbs").value_or("").starts_with("bbs_"));
    play.step(30);
    EXPECT_FALSE(shows(play, "Register/Dialog webview")) << "no page is left over Home";
    EXPECT_TRUE(shows(play, "Canvas/Stage/Chara1/View"));
    play.screenshot("Home");

    // The next start: no terms, nothing downloaded again, and the news already seen.
    Harness& again = app.launch();
    ASSERT_TRUE(again.waitFor([&] { return shows(again, "tapstart"); }, 120, "the title without the terms"));
    // The list of pages covers the current start only: the terms page was in it during the first
    // start and must not be now.
    EXPECT_FALSE(contains(app.pages(), std::string(AppPlayer::server) + "page/en_terms.html"));
    ASSERT_TRUE(again.tap("View2"));
    ASSERT_TRUE(app.reach("Home"));
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(app.packageDownloads().empty()) << app.packageDownloads().front();
    HomeMain* second = home(again);
    ASSERT_TRUE(again.waitFor([&] { return second && second->ready(); }, 600, "Home to be ready"));
    EXPECT_EQ(again.engine().scenes().find("Title"), nullptr);
    // The help comes again, since its box was left unticked; the news and today's board, once seen, do not.
    ASSERT_TRUE(again.waitFor([&] { return second->state() == HomeMain::PopUp::HelpOpen; }, 120, "the help again"));
    ASSERT_TRUE(again.waitFor([&] { return shows(again, "Register/Dialog webview/Window"); }, 120, "the help page"));
    ASSERT_TRUE(again.tap("Register/Dialog webview/Window/Buttons_howto/Button_modoru_home"));
    ASSERT_TRUE(again.waitFor([&] { return second->state() == HomeMain::PopUp::Finished; }, 120, "the chain's end"));
    // Comparing the whole list also proves that neither the news nor the board was fetched again.
    EXPECT_EQ(app.pages(), std::vector<std::string>{pages + "en_howto_home.html"});
}

/// What "CheckRuxTimer" answers now: whether the pass-code character may stay.
std::optional<bool> mayStay(Harness& play) {
    // The callback shares ownership of the answer, so a reply that comes after the wait has given
    // up still writes to living memory.
    auto answer = std::make_shared<std::optional<bool>>();
    auto call = Rux2App::GameCall::create("CheckRuxTimer");
    // The callback is added before the call is sent, so no reply can be missed. Data that holds no
    // bool counts as true, that is, as leave to stay.
    call->add([answer](bool, const engine::Value& data) { *answer = data.valueOr<bool>(true); });
    Rux2App::Lib::ManagerObject::connect->send(call);
    // A timeout fails nothing here. The answer then stays empty, which equals neither true nor
    // false, so the caller's comparison fails.
    play.waitFor([&] { return answer->has_value(); }, 120, "the countdown's check");
    return *answer;
}

TEST(FirstStart, TheCountdownOverTheScenesTellsTheConnectorWhenAPassCodeHasRunOut) {
    AppPlayer app;
    Harness& play = app.launch();
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "doui"); }, 600, "the agree button"));
    ASSERT_TRUE(play.tap("doui"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "tapstart"); }, 120, "the tap prompt"));
    ASSERT_TRUE(play.tap("View2"));
    ASSERT_TRUE(app.reach("Home"));

    engine::Node* countdown = play.find("Register/Countdown");
    ASSERT_NE(countdown, nullptr);
    auto* timer = countdown->get<Rux2App::Lib::View::RuxTimer>();
    // The countdown is still hidden here, and without one the character may stay.
    EXPECT_EQ(mayStay(play), true) << "no countdown shows";
    countdown->setActive(true);
    // The count is in seconds, so 300 is five minutes. The object is made active before the count
    // starts.
    timer->CountStart(300);
    EXPECT_EQ(mayStay(play), true) << "five minutes left";
    timer->CountStart(0);
    // Starting at 0 does not settle the matter by itself: the timer gets 90 frames, a second and a
    // half, to notice the end and hide its object.
    play.step(90);
    EXPECT_EQ(mayStay(play), false) << "run out";
    EXPECT_FALSE(countdown->activeSelf()) << "and hidden again";
    // At most 0 and not exactly 0, so a count that has run on past the end passes as well.
    EXPECT_LE(timer->GetCount(), 0);
}

}  // namespace
}  // namespace nuvlet::testing
