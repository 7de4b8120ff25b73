#include "frame/view/view_layout.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "frame/view/interface_parts.h"
#include "frame/view/system_dialogs.h"
#include "frame/view/system_error_behaviour.h"

namespace Rux2App::Lib::View {
namespace {

namespace palette = theme::palette;
using engine::Node;
using engine::Vec2;

/// A veil over everything beneath that swallows its taps.
void dim(Node& root, float alpha) {
    parts::picture(parts::cover(root, "Dim"), nullptr, palette::ink.withAlpha(alpha));
}

engine::Text& textOf(Node& node) {
    return *node.getInChildren<engine::Text>(true);
}

/// A layer of its own over the scenes, built now and hidden until asked for.
Node& layer(Node& services, std::string name, int sortOrder, const std::function<void(Node&)>& layout) {
    Node& node = services.addChild(std::move(name), [&](Node& built) {
        built.add<engine::RectTransform>().setStretched();
        parts::overlay(built, sortOrder);
        layout(built);
        built.setActive(false);
    });
    return node;
}

/// A soft white cloud made of three discs.
void cloud(Node& parent, std::string name, Vec2 at, float scale) {
    Node& node = parts::box(parent, std::move(name), at, Vec2{300, 120} * scale);
    const auto disc = theme::skin::plate(palette::white, 60, 0);
    parts::picture(parts::box(node, "Left", Vec2{-80, -10} * scale, Vec2{150, 100} * scale), disc);
    parts::picture(parts::box(node, "Middle", Vec2{0, 15} * scale, Vec2{170, 150} * scale), disc);
    parts::picture(parts::box(node, "Right", Vec2{85, -15} * scale, Vec2{140, 90} * scale), disc);
}

}  // namespace

void loadingCoverLayout(Node& cover) {
    parts::picture(parts::cover(cover, "Sky"), nullptr, palette::lighter(palette::sky, 0.35f));
    cloud(cover, "Cloud1", {-560, 300}, 1.2f);
    cloud(cover, "Cloud2", {520, 360}, 0.9f);
    cloud(cover, "Cloud3", {160, 180}, 0.6f);
    Node& hill = parts::box(cover, "Hill", {0, -470}, {2600, 360});
    parts::picture(hill, theme::skin::plate(palette::lighter(palette::mint, 0.25f), 170, 0));
    Node& pill = parts::box(cover, "Loading", {0, -300}, {520, 120});
    parts::picture(pill, theme::skin::raised({.fill = palette::cream, .radius = 56, .outline = 6, .lip = 12}));
    parts::icon(pill, "Icon", "⭐", {-170, 6}, 54);
    parts::words(parts::box(pill, "Text", {40, 6}, {340, 90}), "Loading…", {.size = 46});
}

void busyCoverLayout(Node& cover) {
    dim(cover, 0.18f);
    Node& bubble = parts::box(cover, "Busy", {0, -380}, {440, 110});
    parts::picture(bubble, theme::skin::raised({.fill = palette::cream, .radius = 50, .outline = 6, .lip = 10}));
    parts::icon(bubble, "Icon", "⏳", {-150, 5}, 48);
    parts::words(parts::box(bubble, "Text", {40, 5}, {300, 80}), "Just a moment", {.size = 36});
}

void errorPanelLayout(Node& root) {
    auto& behaviour = root.add<SystemErrorBehaviour>();
    dim(root, 0.55f);
    Node& panel = parts::panel(root, "Panel", {0, -10}, {1080, 660});
    parts::ribbon(panel, "Oh no!");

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
        {"Logo lost", "📡", "We could not reach the town.\nLet's start again from the title."},
    };
    for (std::size_t i = 0; i < std::size(pictures); ++i) {
        Node& logo = parts::box(panel, pictures[i].name, {0, 60}, {960, 360});
        parts::icon(logo, "Icon", pictures[i].glyph, {0, 110}, 110);
        if (*pictures[i].text)
            parts::words(parts::box(logo, "Text", {0, -70}, {920, 150}), pictures[i].text, {.size = 40}).setWrap(true);
        logo.setActive(false);
        behaviour.logos[i] = logo;
    }
    behaviour.message =
        parts::words(parts::box(panel, "Message", {0, -40}, {920, 150}), "", {.size = 32, .bold = false});
    behaviour.message->setWrap(true);
    parts::button(panel, "Button_reboot",
                  {.at = {0, -230}, .size = {480, 112}, .text = "Back to title", .glyph = "🏠", .tone = palette::sky},
                  [&behaviour] { behaviour.clickReboot(); });
}

void alertLayout(Node& root) {
    auto& alert = root.add<Title::TitleAlert>();
    dim(root, 0.45f);
    Node& panel = parts::panel(root, "Panel", {0, -10}, {1000, 580});
    alert.title = textOf(parts::ribbon(panel, ""));
    alert.message = parts::words(parts::box(panel, "Message", {0, 50}, {860, 260}), "", {.size = 40});
    alert.message->setWrap(true);
    parts::button(panel, "Button_back", {.at = {0, -185}, .size = {360, 112}, .text = "OK", .glyph = "👌"},
                  [&alert] { alert.clickBack(); });
}

void imageLayout(Node& root) {
    auto& viewer = root.add<Title::SpriteViewBehaviour>();
    dim(root, 0.45f);
    Node& panel = parts::panel(root, "Panel", {0, -10}, {1240, 880});
    viewer.imageroot = parts::box(panel, "Image", {0, 60}, {1120, 620});
    parts::button(panel, "Button_back",
                  {.at = {0, -345}, .size = {360, 112}, .text = "Back", .glyph = "↩️", .tone = palette::mist},
                  [&viewer] { viewer.clickBack(); });
}

void openUrlLayout(Node& root) {
    auto& opener = root.add<Title::OpenURLBehaviour>();
    dim(root, 0.45f);
    Node& panel = parts::panel(root, "Panel", {0, -10}, {1120, 660});
    parts::ribbon(panel, "Open this page?");
    Node& address = parts::box(panel, "Url", {0, 120}, {980, 130});
    parts::picture(address, theme::skin::plate(palette::mist, 30, 4));
    opener.UrlText = parts::words(parts::box(address, "Text", {0, 0}, {920, 110}), "", {.size = 30, .bold = false});
    opener.UrlText->setWrap(true);
    const char* explanations[] = {
        "This page opens outside the app, in the web browser.\nAsk a grown-up first!",
        "This opens another app on your phone.\nAsk a grown-up first!",
    };
    for (const char* explanation : explanations) {
        Node& info = parts::box(panel, "Info", {0, -30}, {980, 140});
        parts::words(info, explanation, {.size = 34}).setWrap(true);
        opener.InfoTexts.emplace_back(info);
    }
    parts::button(panel, "Button_cancel",
                  {.at = {-230, -210}, .size = {380, 112}, .text = "No", .glyph = "✋", .tone = palette::mist},
                  [&opener] { opener.clickCancel(); });
    parts::button(panel, "Button_ok", {.at = {230, -210}, .size = {380, 112}, .text = "Open", .glyph = "🌐"},
                  [&opener] { opener.clickOkay(); });
}

void defineDialog(ViewManager& view, std::string_view label, const DialogLayout& layout) {
    const auto slot = std::find(ViewManager::dialogLabels.begin(), ViewManager::dialogLabels.end(), label);
    if (slot == ViewManager::dialogLabels.end()) return;
    auto& held = view.dialogs[std::size_t(slot - ViewManager::dialogLabels.begin())];
    if (held) held->destroy();
    held = layer(view.node(), "Dialog " + std::string(label), stacking::dialogs, layout);
}

ViewManager& buildViewService(Node& services) {
    auto& view = services.add<ViewManager>();
    view.loading1 = layer(services, "Loading", stacking::covers, loadingCoverLayout);
    view.loading2 = layer(services, "Busy", stacking::covers + 1, busyCoverLayout);
    view.syserr = layer(services, "SystemError", stacking::errorPanel, errorPanelLayout);
    defineDialog(view, "alert", alertLayout);
    defineDialog(view, "image", imageLayout);
    defineDialog(view, "openurl", openUrlLayout);
    return view;
}

}  // namespace Rux2App::Lib::View
