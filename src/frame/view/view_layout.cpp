#include "frame/view/view_layout.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/view/mascot/loading_behaviour.h"
#include "frame/view/scripts/motion_scripts.h"
#include "frame/view/system_dialogs.h"
#include "frame/view/system_error_behaviour.h"
#include "frame/view/theme/digit_art.h"
#include "frame/view/theme/kit.h"
#include "frame/view/web/web_view_layout.h"

namespace Rux2App::Lib::View {
namespace {

using engine::Node;
using theme::Tone;

/// A layer of its own over the scenes, built now and hidden until asked for.
Node& layer(Node& services, std::string name, int sortOrder, const std::function<void(Node&)>& layout) {
    // Held back until built, so that nothing wakes before its wiring is in place.
    const engine::BuildScope scope(services.scene().world());
    Node& node = theme::canvas(services, std::move(name), sortOrder);
    layout(node);
    node.setActive(false);
    return node;
}

engine::Text& textOf(Node& node) {
    return *node.getInChildren<engine::Text>(true);
}

}  // namespace

void loadingCoverLayout(Node& cover) {
    // It catches every tap, so that none reaches the scene loading beneath it (the town reads its taps itself).
    theme::cover(cover, theme::Scenery::Meadow);
    // The mascot strolls to and fro on the grass, now and then hopping, while the next scene loads.
    Node& stroll = theme::group(cover, "Stroll", {0, -215});
    auto& pindl = theme::mascot(stroll, "Pindl", {.height = 230});
    auto& walker = cover.add<Download>();
    walker.Ch = pindl.node();
    walker.radius = 360;
    walker.speed = 0.012f;
    walker.scale = 1;
    cover.add<LoadingBehaviour>().pindl = pindl;
    theme::badge(cover, "Loading", {.at = {0, -380}, .size = {480, 104}, .text = "Loading…", .icon = "⭐"});
}

void busyCoverLayout(Node& cover) {
    theme::dimmer(cover, "Dim", 0.18f);
    Node& bubble = theme::panel(cover, "Busy", {.at = {0, -360}, .size = {560, 150}});
    Node& bob = theme::group(bubble, "Bob", {-180, -58});
    auto& pindl = theme::mascot(bob, "Pindl", {.height = 120});
    pindl.gotoAndPlay("guide");
    pindl.node().add<ChTouch>().rise = 10;
    theme::label(bubble, "Text", {.at = {70, 6}, .size = {340, 90}, .text = "Just a moment…", .textSize = 38});
}

void errorPanelLayout(Node& root) {
    auto& behaviour = root.add<SystemErrorBehaviour>();
    // It opens over any screen, so it keeps between the place where screens put their titles and the busy bubble's,
    // and darkens what is beneath well.
    Node& panel = theme::dialog(root, "Error",
                                {.size = {1080, 560}, .at = {0, -10}, .title = "Oh no!", .dim = true, .veil = 0.5f});

    struct Picture {
        const char* name;
        const char* glyph;
        const char* text;
    };
    // 0 carries only its icon: the developer's code and message are written below it.
    const Picture pictures[] = {
        {"Logo error", "⚠️", ""},
        {"Logo rest", "🛠️", "The town is taking a little rest.\nPlease come back a bit later."},
        {"Logo busy", "⏳", "The town is very busy right now.\nPlease try again in a little while."},
        // Every failure that has no picture of its own ends here (a refused request, a reply that made no sense, a
        // package that never came), so it blames none of them.
        {"Logo lost", "💫", "Something went wrong just now.\nLet's start again from the title."},
    };
    for (std::size_t i = 0; i < std::size(pictures); ++i) {
        Node& logo = theme::group(panel, pictures[i].name, {0, 60}, {960, 360});
        theme::icon(logo, "Icon", {.at = {0, 110}, .glyph = pictures[i].glyph, .size = 110});
        if (*pictures[i].text)
            theme::label(logo, "Text", {.at = {0, -70}, .size = {920, 150}, .text = pictures[i].text, .textSize = 40});
        logo.setActive(false);
        behaviour.logos[i] = logo;
    }
    behaviour.message =
        theme::label(panel, "Message", {.at = {0, -40}, .size = {920, 150}, .text = "", .textSize = 32, .bold = false});
    theme::button(panel, "Button_reboot",
                  {.at = {0, -190}, .size = {480, 112}, .text = "Back to title", .icon = "🏠", .tone = Tone::Sky},
                  [&behaviour] { behaviour.clickReboot(); });
}

void alertLayout(Node& root) {
    auto& alert = root.add<Title::TitleAlert>();
    // Games raise it over their own screens, so it keeps below their titles.
    Node& panel = theme::dialog(root, "Alert", {.size = {1000, 540}, .at = {0, -40}, .title = "Error", .veil = 0.5f});
    alert.title = textOf(*panel.find("Title"));
    alert.message = theme::label(panel, "Message", {.at = {0, 50}, .size = {860, 260}, .textSize = 40});
    theme::button(panel, "Button_back",
                  {.at = {0, -185}, .size = {360, 112}, .text = "OK", .icon = "👌", .tone = Tone::Confirm},
                  [&alert] { alert.clickBack(); });
}

void imageLayout(Node& root) {
    auto& viewer = root.add<Title::SpriteViewBehaviour>();
    Node& panel = theme::dialog(root, "Image", {.size = {1240, 880}});
    viewer.imageroot = theme::group(panel, "Image", {0, 60}, {1120, 620});
    theme::button(panel, "Button_back",
                  {.at = {0, -345}, .size = {360, 112}, .text = "Back", .icon = "↩️", .tone = Tone::Cancel},
                  [&viewer] { viewer.clickBack(); });
}

void openUrlLayout(Node& root) {
    auto& opener = root.add<Title::OpenURLBehaviour>();
    // It opens over web pages, whose frames carry titles of their own at the top.
    Node& panel =
        theme::dialog(root, "OpenUrl", {.size = {1120, 620}, .at = {0, -50}, .title = "Open this page?", .veil = 0.5f});
    Node& address = theme::plate(panel, "Url", {.at = {0, 120}, .size = {980, 130}});
    theme::icon(address, "Icon", {.at = {50, 0}, .glyph = "🌐", .size = 48, .anchor = theme::anchor::left});
    opener.UrlText = theme::label(address, "Text", {.at = {40, 0}, .size = {840, 110}, .textSize = 30, .bold = false});
    const char* explanations[] = {
        "This page opens outside the app, in the web browser.\nAsk a grown-up first!",
        "This opens another app on your phone.\nAsk a grown-up first!",
    };
    for (const char* explanation : explanations) {
        engine::Text& info =
            theme::label(panel, "Info", {.at = {0, -30}, .size = {980, 140}, .text = explanation, .textSize = 34});
        opener.InfoTexts.emplace_back(info.node());
    }
    theme::button(panel, "Button_cancel",
                  {.at = {-230, -210}, .size = {380, 112}, .text = "No", .icon = "✋", .tone = Tone::Cancel},
                  [&opener] { opener.clickCancel(); });
    theme::button(panel, "Button_ok",
                  {.at = {230, -210}, .size = {380, 112}, .text = "Open", .icon = "🚀", .tone = Tone::Confirm},
                  [&opener] { opener.clickOkay(); });
}

void countdownLayout(Node& root) {
    auto& timer = root.add<RuxTimer>();
    // Out of the way of every scene's own buttons, which keep to the corners.
    Node& pill = theme::panel(root, "Countdown", {.at = {0, -14}, .size = {380, 96}, .anchor = theme::anchor::top});
    pill.get<engine::RectTransform>()->pivot = {0.5f, 1};
    theme::icon(pill, "Icon", {.at = {44, 4}, .glyph = "⏰", .size = 52, .anchor = theme::anchor::left});
    Node& minutes = theme::group(pill, "Minutes", {-30, 4}, {56, 72});
    minutes.add<engine::Image>(theme::digit_art::digits()[0]);
    theme::label(pill, "Text", {.at = {70, 4}, .size = {160, 80}, .text = "min", .textSize = 40});
    timer.minCount = minutes;
    const auto& digits = theme::digit_art::digits();
    timer.minList.assign(digits.begin(), digits.end());
}

RuxTimer& buildCountdown(Node& services) {
    return *layer(services, "Countdown", stacking::countdown, countdownLayout).get<RuxTimer>();
}

void defineDialog(ViewManager& view, std::string_view label, const DialogLayout& layout) {
    const auto slot = std::find(ViewManager::dialogLabels.begin(), ViewManager::dialogLabels.end(), label);
    if (slot == ViewManager::dialogLabels.end()) return;
    auto& held = view.dialogs[std::size_t(slot - ViewManager::dialogLabels.begin())];
    // A dialog filled again keeps its place in the stack, so that "openurl" still comes over a web page.
    const int place = held ? held->siblingIndex() : -1;
    if (held) held->destroy();
    held = layer(view.node(), "Dialog " + std::string(label), stacking::dialogs, layout);
    if (place >= 0) held->setSiblingIndex(place);
}

ViewManager& buildViewService(Node& services) {
    auto& view = services.add<ViewManager>();
    view.loading1 = layer(services, "Loading", stacking::covers, loadingCoverLayout);
    view.loading2 = layer(services, "Busy", stacking::covers + 1, busyCoverLayout);
    view.syserr = layer(services, "SystemError", stacking::errorPanel, errorPanelLayout);
    // The page first: "openurl", opened from a page, must lie over it.
    defineDialog(view, "webview", webViewLayout);
    defineDialog(view, "alert", alertLayout);
    defineDialog(view, "image", imageLayout);
    defineDialog(view, "openurl", openUrlLayout);
    return view;
}

}  // namespace Rux2App::Lib::View
