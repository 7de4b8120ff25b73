/*
 * Builds the node tree of the web view dialog and hands its parts to the WebViewBehaviour on the
 * root, which later shows and hides them. The titles share one place in the window, and so do the
 * two bars, so the layout depends on the behaviour to reveal one of each. Array positions and
 * button names are the contract between the two.
 */
#include "frame/view/web/web_view_layout.h"

#include "engine/ui/button.h"
#include "frame/view/theme/kit.h"
#include "frame/view/web/web_view_behaviour.h"

namespace Rux2App::Lib::View {

using engine::Node;
using theme::Tone;

void webViewLayout(Node& root) {
    // Added first, since the rest of the function fills its handles and the listeners below keep a
    // reference to it.
    auto& page = root.add<Title::WebViewBehaviour>();
    theme::dimmer(root, "Dimmer", 0.45f);

    // Seen only until the page has loaded, when the frame comes over it.
    Node& waiting = theme::panel(root, "Waiting", {.at = {0, -40}, .size = {620, 170}});
    auto& pindl = theme::mascot(waiting, "Pindl", {.at = {-210, -66}, .height = 130});
    pindl.gotoAndPlay("walk");
    theme::label(waiting, "Text", {.at = {70, 4}, .size = {380, 100}, .text = "Opening the page…", .textSize = 36});

    // The window's -30 and the page plate's 55 add up to the 25 that WebViewBehaviour::setmargin
    // passes to placePage, and the plate's 1172 x 682 leaves a rim of 10 around the 1152 x 662
    // page. Change these numbers together.
    Node& window = theme::panel(root, "Window", {.at = {0, -30}, .size = {1260, 900}});
    page.window = window;
    // The platform's page lies over this plate, which the layout leaves clear of the title and the buttons.
    page.webview = theme::plate(window, "Page", {.at = {0, 55}, .size = {1172, 682}, .tone = Tone::Cream});

    struct Title {
        const char* name;
        const char* text;
        const char* icon;
        Tone tone;
    };
    // The row order is the title index that pageOf returns, so a moved row would put the wrong
    // title over a page.
    const Title titles[] = {
        {"Title_news", "News", "📰", Tone::Sky},
        {"Title_bbs", "Notice board", "📌", Tone::Sun},
        {"Title_help", "How to play", "💡", Tone::Mint},
        {"Title_toylink", "Linking your toy", "📱", Tone::Lilac},
    };
    for (std::size_t i = 0; i < std::size(titles); ++i) {
        page.titles[i] = theme::ribbon(window, titles[i].name,
                                       {.at = {0, 30},
                                        .text = titles[i].text,
                                        .icon = titles[i].icon,
                                        .tone = titles[i].tone,
                                        .anchor = theme::anchor::top});
    }

    Node& howto = theme::group(window, "Buttons_howto", {0, 62}, {1160, 104}, theme::anchor::bottom);
    // init looks for the two ways back below this node by name, so "Button_modoru_home" and
    // "Button_modoru" must stay as they are spelled there.
    page.buttons[0] = howto;
    auto& box = theme::toggle(howto, "Check",
                              {.text = "Don't show this again", .anchor = theme::anchor::left, .size = {600, 96}},
                              [&page](bool on) { page.changedHelpToggle(on ? 1 : 0); });
    page.checkedobject = box.node();
    // One listener serves all three buttons. Under the plain bar there is no box to tick, so the
    // answer stays at the 0 set by init.
    const auto back = [&page] { page.clickBack(); };
    theme::button(howto, "Button_modoru_home",
                  {.size = {340, 100}, .text = "Home", .icon = "🏠", .tone = Tone::Sky, .anchor = theme::anchor::right},
                  back);
    theme::button(howto, "Button_modoru",
                  {.size = {340, 100}, .text = "Back", .icon = "↩️", .tone = Tone::Sky, .anchor = theme::anchor::right},
                  back);
    page.buttons[1] = theme::button(window, "Button_back",
                                    {.at = {0, 62},
                                     .size = {360, 100},
                                     .text = "Back",
                                     .icon = "↩️",
                                     .tone = Tone::Sky,
                                     .anchor = theme::anchor::bottom},
                                    back)
                          .node();
}

}  // namespace Rux2App::Lib::View
