/*
 * Builds the start-up scene by hand: the services object, then a canvas with the controller and
 * its numbered views. Each view is built hidden and enters itself in TitleMain's table under its
 * number, and the controller later shows it by that number. Buttons hold no logic of their own but
 * pass a short label to clickbutton, so the numbers and labels here must match those TitleMain
 * tests. The helpers at the top draw the decoration the views share.
 */
#include "frame/startup/title_layout.h"

#include <string>

#include "engine/ui/graphic_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/startup/services_object.h"
#include "frame/startup/terms_view.h"
#include "frame/startup/title_main.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/mascots.h"
#include "frame/view/theme/motion.h"
#include "frame/view/theme/skin.h"
#include "scenes/games/debug_console/console_layout.h"

namespace Rux2App::Title {
namespace {

using namespace theme;
using engine::Node;
using mascots::Mascot;

/// A thick ink rim and a soft drop beneath a text, for lettering that stands on the sky.
class Lettering final : public engine::GraphicEffect {
public:
    float rim = 7;

    // One faint copy is dropped by rim times 1.8, which is 12.6 units for a rim of 7. Sixteen ink
    // copies then stand on a circle of radius rim, 22.5 degrees apart, so that they go round
    // exactly once: copy 4, at 90 degrees, is offset by (0, 7). A much wider rim would need more
    // copies to stay smooth.
    void addCopies(std::vector<engine::GraphicCopy>& copies) const override {
        copies.push_back({.offset = {0, -rim * 1.8f}, .color = palette::ink.withAlpha(0.35f)});
        for (int i = 0; i < 16; ++i) {
            const float angle = float(i) * 3.14159265f / 8;
            copies.push_back({.offset = {rim * std::cos(angle), rim * std::sin(angle)}, .color = palette::ink});
        }
    }
};

/// A view: an empty group over the whole canvas, hidden until the controller shows it.
Node& view(Node& canvas, TitleMain& title, int number) {
    Node& node = group(canvas, "View" + std::to_string(number));
    fill(node);
    node.setActive(false);
    // Numbers count from 1 and slots from 0, so view 2 sits in slot 1, just as TitleMain::view
    // looks it up. The number is not checked: it must be at least 1 and no more than the size of
    // the table.
    title.views[std::size_t(number - 1)] = node;
    return node;
}

/// A mascot standing on its shadow, hopping gently.
Node& mascot(Node& parent, std::string name, Mascot kind, Vec2 at, float scale, float phase) {
    // Sizes are in a grid of 20 by 24 cells times the scale, so scale 10 gives a mascot 200 wide
    // and 240 high.
    Node& spot = group(parent, std::move(name), at, {20 * scale, 24 * scale}, anchor::bottom);
    // The shadow is a sibling of the body, not its child, so it stays on the ground while the body
    // hops.
    Node& shadow = group(spot, "Shadow", {0, -1.5f * scale}, {18 * scale, 3.5f * scale}, anchor::bottom);
    shadow.add<engine::Image>(skin::shadow()).raycastTarget = false;
    Node& body = group(spot, "Body", {0, 0}, {20 * scale, 24 * scale}, anchor::bottom);
    auto& image = body.add<engine::Image>(mascots::sprite(kind));
    image.raycastTarget = false;
    auto& bob = body.add<Bob>();
    // Callers give each mascot of a group its own phase, so that they do not hop in step. The
    // height grows with the scale: 30 units at scale 10.
    bob.phase = phase;
    bob.height = 3 * scale;
    return spot;
}

/// The name of the app in fat round letters, each in a colour of the palette.
void logo(Node& parent) {
    Node& logo = group(parent, "Logo", {0, -90}, {1000, 300}, anchor::top);
    // The letters, tones and widths are read by the same index, so a new name needs as many
    // entries in both tables. Each letter is taken as a single char, which rules out characters of
    // more than one byte.
    const std::string letters = "Nuvlet";
    const engine::Color tones[] = {palette::pink, palette::sun,   palette::mint,
                                   palette::sky,  palette::lilac, palette::peach};
    // Each letter's own width, so that the narrow ones do not leave gaps.
    const float widths[] = {165, 140, 135, 75, 140, 115};
    // The widths add up to 770, so the row starts at -385 and is centred. The first letter, 165
    // wide, is centred at -302.5; the next starts at -220 and, being 140 wide, is centred at -150.
    float total = 0;
    for (const float width : widths) total += width;
    float left = -total / 2;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const float x = left + widths[i] / 2;
        left += widths[i];
        // Even letters are raised by 10 and odd ones lowered by 6, which makes the name dance a
        // little.
        const float lift = (i % 2 == 0) ? 10.f : -6.f;
        // The box is wider than any letter's own width, so neighbouring boxes overlap; the spacing
        // comes from the widths alone.
        auto& letter = label(logo, std::string("Letter ") + letters[i],
                             {.at = {x, lift},
                              .size = {200, 260},
                              .text = std::string(1, letters[i]),
                              .textSize = 230,
                              .color = tones[i]});
        letter.node().add<Lettering>();
    }
    label(logo, "Star", {.at = {-540, 90}, .size = {130, 130}, .text = "🌟", .textSize = 96, .bold = false});
    label(logo, "Heart", {.at = {545, -70}, .size = {110, 110}, .text = "💖", .textSize = 76, .bold = false});
    auto& tagline = badge(logo, "Tagline",
                          {.at = {0, -75},
                           .size = {620, 84},
                           .text = "Your toy friends' town",
                           .anchor = anchor::bottom,
                           .textSize = 38});
    (void)tagline;
}

void titleView(Node& canvas, TitleMain& title) {
    Node& node = view(canvas, title, 2);
    auto& behaviour = node.add<View2>();
    // The whole screen is the tap area.
    auto& area = node.add<engine::Image>();
    // The image is invisible and serves to give the button its area. The mascots and the prompt's
    // plate turn raycastTarget off so that a tap on them still counts as one on the screen.
    area.color = engine::Color::clear();
    // Holding the controller by reference is sound because it sits on the canvas, which is the
    // parent of the views and their buttons.
    node.add<engine::Button>().onClick.add([&title] { title.clickview(); });

    logo(node);
    mascot(node, "Bunny", Mascot::Bunny, {-560, 130}, 13, 0);
    mascot(node, "Sprout", Mascot::Sprout, {-360, 150}, 10, 0.35f);
    mascot(node, "Cub", Mascot::Cub, {520, 120}, 12, 0.7f);

    Node& prompt = group(node, "tapstart", {0, 120}, {560, 110}, anchor::bottom);
    auto& plate = prompt.add<engine::Image>(skin::raised({.fill = palette::pink, .radius = 44, .lip = 10}));
    plate.type = engine::Image::Type::Sliced;
    plate.raycastTarget = false;
    label(prompt, "Icon", {.at = {-200, 5}, .size = {80, 80}, .text = "👆", .textSize = 52, .bold = false});
    label(prompt, "Text",
          {.at = {30, 5}, .size = {400, 80}, .text = "Tap to start", .textSize = 50, .color = palette::white});
    prompt.add<Pulse>();
    // View2 hides the prompt when it wakes and shows it when it starts; it also fills in the
    // version text, which is left empty here.
    behaviour.tapstart = prompt;
    behaviour.verText = label(node, "verText",
                              {.at = {-30, 24},
                               .size = {420, 40},
                               .text = "",
                               .textSize = 28,
                               .align = engine::Align::End,
                               .anchor = anchor::bottomRight});
}

void termsView(Node& canvas, TitleMain& title) {
    Node& node = view(canvas, title, 8);
    auto& terms = node.add<View8>();
    dimmer(node, "Dimmer", 0.2f);
    // The platform's page lies over the frame's middle; the frame stands for it when "openurl" asks about a link.
    terms.webview = panel(node, "Frame", {.at = {0, 0}, .size = {View8::pageWidth + 60, View8::pageHeight + 60}});
    // The page covers the middle, so the title and the button stay outside the frame. The frame is
    // 702 high and ends 351 from the centre; the ribbon begins at 372 above it and the button at
    // 380 below.
    Node& ribbon = group(node, "Title", {0, 420}, {520, 96});
    auto& face = ribbon.add<engine::Image>(skin::raised({.fill = palette::sky, .radius = 40, .lip = 8}));
    face.type = engine::Image::Type::Sliced;
    label(ribbon, "Text", {.at = {0, 4}, .size = {480, 70}, .text = "📜 Terms of use", .textSize = 42});
    // The handle lets View8 hide the button while the page loads and show it once the page is
    // there.
    terms.yesBtn = button(node, "doui",
                          {.at = {0, -432}, .size = {420, 104}, .text = "I agree", .icon = "✔️", .tone = Tone::Confirm},
                          [&title] { title.clickbutton("doui"); })
                       .node();
}

void waitView(Node& canvas, TitleMain& title) {
    Node& node = view(canvas, title, 9);
    Node& card = panel(node, "Card", {.at = {0, -20}, .size = {820, 460}});
    // The three stand above the words, their hops clear of them.
    mascot(card, "Bunny", Mascot::Bunny, {-200, 215}, 8, 0);
    // The phases lie about a third apart, so the three hop in turn.
    mascot(card, "Sprout", Mascot::Sprout, {0, 215}, 8, 0.33f);
    mascot(card, "Cub", Mascot::Cub, {200, 215}, 8, 0.66f);
    label(card, "Text", {.at = {0, -95}, .size = {740, 70}, .text = "Getting the town ready…", .textSize = 44});
    Node& dots = group(card, "Dots", {0, -175}, {300, 60});
    const Tone tones[] = {Tone::Pink, Tone::Sun, Tone::Mint, Tone::Sky};
    for (int i = 0; i < 4; ++i) {
        // The four dots stand 70 apart at -105, -35, 35 and 105, centred on the group. Their
        // phases rise by 0.2, so the hop runs along the row like a wave.
        Node& dot = group(dots, "Dot" + std::to_string(i), {-105.f + 70.f * float(i), -12}, {34, 34});
        dot.add<engine::Image>(skin::plate(colorOf(tones[i]), 14, 4)).raycastTarget = false;
        auto& bob = dot.add<Bob>();
        bob.height = 14;
        bob.period = 0.8f;
        bob.phase = 0.2f * float(i);
    }
}

// What differs between the notices. The number must be one of those in TitleMain's ViewId, and the
// texts are held as bare pointers, which suits the string literals passed in.
struct Notice {
    int number;
    const char* title;
    const char* icon;
    const char* text;
    Tone tone;
};

/// A notice that ends the start-up, with the buttons that lead out of it.
Node& notice(Node& canvas, TitleMain& title, const Notice& look) {
    Node& node = view(canvas, title, look.number);
    // A notice may open over the terms page, so it keeps its title below the page's and darkens the page well.
    Node& window = dialog(node, "Dialog",
                          {.size = {1000, 560}, .at = {0, -20}, .title = look.title, .tone = look.tone, .veil = 0.5f});
    // Icon, text and buttons share the window's height without touching: the icon spans 80 to 220,
    // the text -95 to 75, and the callers' buttons, 104 high at -200, reach up to -148.
    label(window, "Icon", {.at = {0, 150}, .size = {140, 140}, .text = look.icon, .textSize = 96, .bold = false});
    label(window, "Text", {.at = {0, -10}, .size = {880, 170}, .text = look.text, .textSize = 38}).setWrap(true);
    // The window is returned rather than the view, so that callers place their buttons in its
    // coordinates.
    return window;
}

void notices(Node& canvas, TitleMain& title) {
    Node& update = notice(canvas, title,
                          {4, "Time to update", "🎁",
                           "A new version of Nuvlet is out!\nPlease update the app to keep playing.", Tone::Sun});
    // Found by the name that notice() gives the label; the result is dereferenced untested, so the
    // two names must change together.
    title.updateText = *update.find("Text");
    // Lies exactly over the usual text and starts hidden. TitleMain::storeMissing swaps the two,
    // so they should keep the same place and size.
    engine::Text& noStore = label(update, "NoStoreText",
                                  {.at = {0, -10},
                                   .size = {880, 170},
                                   .text = "The app store did not open here.\nUpdate Nuvlet from your app store.",
                                   .textSize = 38});
    noStore.setWrap(true);
    title.noStoreText = noStore.node();
    noStore.node().setActive(false);
    button(update, "no", {.at = {-230, -200}, .size = {380, 104}, .text = "Later", .icon = "🚪", .tone = Tone::Cancel},
           [&title] { title.clickbutton("no"); });
    button(update, "yes", {.at = {230, -200}, .size = {380, 104}, .text = "Update", .icon = "⬇️", .tone = Tone::Confirm},
           [&title] { title.clickbutton("yes"); });

    Node& moved = notice(canvas, title,
                         {5, "Your data moved", "📦",
                          "Your Nuvlet town now lives on another phone.\nThis phone will start afresh.", Tone::Sky});
    button(moved, "reboot",
           {.at = {0, -200}, .size = {440, 104}, .text = "Start again", .icon = "🏠", .tone = Tone::Confirm},
           [&title] { title.clickbutton("reboot"); });

    Node& terms = notice(
        canvas, title,
        {10, "New terms", "📜", "Our terms of use have changed.\nPlease read them and agree once more.", Tone::Lilac});
    button(terms, "reboot",
           {.at = {0, -200}, .size = {440, 104}, .text = "Read them", .icon = "👀", .tone = Tone::Confirm},
           [&title] { title.clickbutton("reboot"); });
}

}  // namespace

void titleLayout(engine::Scene& scene, const Lib::ServerSettings& settings) {
    // The console comes first, so that the registry knows of it when it wakes.
    Node* console = settings.developerTools ? &buildStatusObject(scene) : nullptr;
    // TitleMain looks this object up by the name "Register", so the name is part of the contract.
    Node& services = scene.create("Register", [&settings, console](Node& services) {
        buildServicesObject(services, settings);
        if (console) services.get<Register>()->debugobject = *console;
    });
    if (console) setConsoleTransport(*console, services);
    Node& canvas = theme::canvas(scene, "Canvas");
    // The controller must exist before the views, since each of them writes itself into its table.
    auto& title = canvas.add<TitleMain>();
    // Added before the views, so that it lies behind them.
    backdrop(canvas, Scenery::Meadow);
    titleView(canvas, title);
    waitView(canvas, title);
    termsView(canvas, title);
    notices(canvas, title);
}

}  // namespace Rux2App::Title
