/*
 * Opens the webview dialog over a scripted page and checks its address, its placing and how it
 * closes. The view manager hands the dialog its parameter, the viewer turns that into a load, and
 * the script then plays the page's messages or a load error. A web link leads to the openurl
 * dialog, mail goes to the system, and closing by a button or a failed load reaches the answers
 * list as a number.
 */
#include <regex>

#include "engine/ui/button.h"
#include "frame/view/system_dialogs.h"
#include "frame/view/web/web_view_behaviour.h"
#include "frame_fixture.h"
#include "sound_log.h"

namespace Rux2App::testing {
namespace {

using headless::ScriptedPage;
using headless::ScriptedWebView;
using Title::WebViewBehaviour;

class WebViewTest : public FrameTest {
protected:
    // The sound log goes in after Home has settled, so it holds only what the test itself sets
    // off.
    WebViewTest() {
        view->init();
        view->change("Home", {});
        settle();
        sounds = &SoundLog::install(view->node());
    }
    // The dialogs stand in the same order as their labels, so a label's position is also its
    // dialog's slot. The label must be a listed one: any other gives an index past the last label.
    Node& dialog(std::string_view label) {
        const auto slot =
            std::find(View::ViewManager::dialogLabels.begin(), View::ViewManager::dialogLabels.end(), label);
        return *view->dialogs[std::size_t(slot - View::ViewManager::dialogLabels.begin())];
    }
    WebViewBehaviour& viewer() { return *dialog("webview").get<WebViewBehaviour>(); }
    // The web view made last, so a dialog must have been opened before this is called.
    ScriptedWebView& page() { return *host.webViews().views().back(); }
    // The node behind the page, which is hidden and shown separately from the page itself and so
    // is checked by itself.
    Node& plate() { return *viewer().webview; }
    void open(Values parameter) {
        view->dialog("webview", std::move(parameter), [this](int answer) { answers.push_back(answer); });
        host.step(3);
    }
    std::string lastLoad() { return host.webViews().loads().back(); }

    std::vector<int> answers;
    SoundLog* sounds = nullptr;
    const std::string base = ManagerObject::serverUrl1;
};

TEST_F(WebViewTest, AddressesGetTheirParametersAndAFreshRandomOne) {
    struct Case {
        Values parameters;
        std::string expected;
    };
    // Parameters are joined with & after one question mark, and r comes last. An empty value adds
    // nothing: {Value(), "a=1", "b=2"} gives A?a=1&b=2&r=0.37 for a random 0.37. The pattern also
    // accepts a bare 0.
    const Case cases[] = {
        {{}, "A\\?r=0(\\.\\d+)?"},
        {{"id=5"}, "A\\?id=5&r=0(\\.\\d+)?"},
        {{Value()}, "A\\?r=0(\\.\\d+)?"},
        {{Value(), "a=1", "b=2"}, "A\\?a=1&b=2&r=0(\\.\\d+)?"},
    };
    open({"news", "n1"});
    for (const Case& c : cases) {
        viewer().view("A", false, c.parameters);
        EXPECT_TRUE(std::regex_match(lastLoad(), std::regex(c.expected))) << lastLoad();
    }
}

TEST_F(WebViewTest, EachKindOfPageHasItsAddressTitleAndWayBack) {
    struct Case {
        Values parameter;
        std::string path;
        const char* title;
        const char* back;
    };
    // A page is named by its kind or by the value that follows it, as in "help" with "minigame2".
    // A bbs without a second value leaves the name empty and loads "page/.html".
    const Case cases[] = {
        {{"news", "n20260401"}, "page/n20260401.html", "Title_news", "Button_back"},
        {{"bbs"}, "page/.html", "Title_bbs", "Button_back"},
        {{"home"}, "page/en_howto_home.html", "Title_help", "Button_modoru_home"},
        {{"toylink"}, "page/en_howto_vexilo.html", "Title_toylink", "Button_modoru"},
        {{"minigame1"}, "page/en_howto_minigame1.html", "Title_help", "Button_back"},
        {{"help", "minigame2"}, "page/en_howto_minigame2.html", "Title_help", "Button_back"},
        {{"contact"}, "page/en_contact.html", "Title_help", "Button_back"},
    };
    for (const Case& c : cases) {
        const std::string kind = c.parameter[0].toString();
        open(c.parameter);
        EXPECT_TRUE(lastLoad().starts_with(base + c.path + "?r=")) << lastLoad();
        EXPECT_TRUE(viewer().window->activeSelf()) << kind;
        EXPECT_TRUE(page().visible()) << kind;
        for (const char* title : {"Title_news", "Title_bbs", "Title_help", "Title_toylink"})
            EXPECT_EQ(viewer().window->findChild(title)->activeSelf(), std::string(title) == c.title) << kind;
        if (kind == "home" || kind == "toylink") shot("webview-" + kind);
        if (kind == "news") shot("webview");
        // The bridge comes with every load; its greeting is no link.
        EXPECT_EQ(page().scripts().back(), View::AbstractWebViewer::bridgeScript());
        // The way back sits among the how-to buttons for some kinds and directly in the window for
        // others, so both places are tried.
        Node* back = dialog("webview").find(std::string("Window/Buttons_howto/") + c.back);
        if (!back) back = dialog("webview").find(std::string("Window/") + c.back);
        ASSERT_NE(back, nullptr) << kind;
        tap(*back);
        EXPECT_FALSE(dialog("webview").activeSelf()) << kind;
        EXPECT_FALSE(page().visible()) << kind;
    }
    // One 0 for each page opened: no closing is missed and none is answered twice.
    EXPECT_EQ(answers, std::vector<int>(std::size(cases), 0));
}

TEST_F(WebViewTest, ThePageIsPlacedInItsFrameAtAnySize) {
    open({"news", "n1"});
    // Margins run left, top, right, bottom. At scale 1 the page is 1152 by 662 in a window of 1820
    // by 1024: the sides are (1820 - 1152) / 2 = 334, and (1024 - 662) / 2 = 181 less and more 25
    // gives 156 and 206. At the larger size below, fractions are cut off, so 375.85 becomes 375.
    EXPECT_EQ(page().margins(), (std::array<int, 4>{334, 156, 334, 206}));
    host.engine().resize(2048, 1536);
    host.step();
    // A squarer window keeps the whole design width, as the frame around the page does: s = 2048 / 1820 ≈ 1.125,
    // sides (2048 - 1296.3) / 2, and (1536 - 745) / 2 less and more 28.
    EXPECT_EQ(page().margins(), (std::array<int, 4>{375, 367, 375, 423}));
}

TEST_F(WebViewTest, TheDontShowAgainBoxAnswersOnlyWhenLeftTicked) {
    for (const int taps : {1, 2}) {
        open({"home"});
        for (int i = 0; i < taps; ++i) tap(*dialog("webview").find("Window/Buttons_howto/Check"));
        tap(*dialog("webview").find("Window/Buttons_howto/Button_modoru_home"));
    }
    // Opening again clears the box quietly.
    open({"home"});
    EXPECT_FALSE(dialog("webview").find("Window/Buttons_howto/Check")->get<Toggle>()->isOn());
    EXPECT_EQ(answers, (std::vector<int>{1, 0}));
    // Round one is a tick and the way back, 11 and 17; round two is two taps and the way back. The
    // box was still ticked when round two opened, and clearing it added no 11.
    EXPECT_EQ(sounds->effects, (std::vector<int>{11, 17, 11, 11, 17}));
}

TEST_F(WebViewTest, ALinkInThePageAsksFirstAndThePageComesBack) {
    struct Case {
        std::string message;
        std::string url;
        int flag;
    };
    const Case cases[] = {
        {"appurl_https://nuvlet.example/shop", "https://nuvlet.example/shop", 1},
        {"https://nuvlet.example/help", "https://nuvlet.example/help", 0},
    };
    auto& opener = *dialog("openurl").get<Title::OpenURLBehaviour>();
    for (const Case& c : cases) {
        // The script is found by the beginning of the address, since the real one ends in a random
        // number. The first message contains "http" but does not begin with it, so it must not
        // count as a link.
        host.webViews().script(base + "page/n1", ScriptedPage{.messages = {"ua=Mozilla/5.0 (http-ish)", c.message}});
        open({"news", "n1"});
        ASSERT_TRUE(dialog("openurl").activeSelf()) << c.message;
        // The "appurl_" prefix is cut from the address and selects the info text with index 1; a
        // plain link gets index 0.
        EXPECT_EQ(opener.url(), c.url);
        EXPECT_TRUE(opener.InfoTexts[std::size_t(c.flag)]->activeSelf());
        EXPECT_FALSE(page().visible());
        EXPECT_FALSE(plate().activeSelf());
        if (c.flag == 1) shot("webview-openurl");
        tap(*dialog("openurl").find("OpenUrl/Panel/Button_cancel"));
        EXPECT_TRUE(page().visible()) << c.message;
        EXPECT_TRUE(plate().activeSelf());
        EXPECT_TRUE(dialog("webview").activeSelf());
        // Closes the viewer for the next round and gives its single 0. Cancelling the link
        // answered nothing, so two rounds leave two answers.
        tap(*dialog("webview").find("Window/Button_back"));
    }
    EXPECT_TRUE(host.system().opened().empty());
    EXPECT_EQ(answers, (std::vector<int>{0, 0}));
}

TEST_F(WebViewTest, MailGoesToThePhoneWithNoFileOrCopyAndOtherWordsAreIgnored) {
    host.webViews().script(base + "page/n1",
                           ScriptedPage{.messages = {"mailto:help@nuvlet.example", "hello",
                                                     "mailto:help@nuvlet.example?attach=/home/me/.ssh/id_rsa&Subject=Hi"
                                                     "&cc=spy@elsewhere.example&body=A%20note&attachment=x"}});
    open({"news", "n1"});
    // Subject and body pass in their order with the %20 untouched, while attach, cc and attachment
    // are left out. The plain word "hello" opens nothing.
    EXPECT_EQ(host.system().opened(),
              (std::vector<std::string>{"mailto:help@nuvlet.example",
                                        "mailto:help@nuvlet.example?Subject=Hi&body=A%20note"}));
    EXPECT_FALSE(dialog("openurl").activeSelf());
    EXPECT_TRUE(page().visible());
}

TEST_F(WebViewTest, APageThatFailsToLoadAnswersZeroOnce) {
    host.webViews().script(base + "page/en_howto_home", ScriptedPage{.error = "net::ERR_CONNECTION_REFUSED"});
    open({"home"});
    // Leaves time for a second answer to turn up, which would make the list longer than one.
    host.step(30);
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_FALSE(dialog("webview").activeSelf());
    EXPECT_FALSE(page().visible());
}

TEST_F(WebViewTest, APageHiddenForALinkShowsAgainAfterAChangeClosedItsDialog) {
    host.webViews().script(base + "page/n1", ScriptedPage{.messages = {"https://nuvlet.example/help"}});
    open({"news", "n1"});
    ASSERT_TRUE(dialog("openurl").activeSelf());
    // The change closes both dialogs without the cancel that brings the page back, so the page and
    // its plate are still hidden when the viewer is next opened.
    view->change("Town", {});
    settle();
    EXPECT_FALSE(dialog("openurl").activeSelf());
    EXPECT_FALSE(dialog("webview").activeSelf());
    EXPECT_FALSE(page().visible());

    // The script belongs to n1, so no link hides this page again, and opening alone has to restore
    // both.
    open({"news", "n2"});
    EXPECT_TRUE(plate().activeSelf());
    EXPECT_TRUE(page().visible());
    EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace Rux2App::testing
