/*
 * Builds the settings scene as four full-size views on one canvas: the menu, the sound panel and
 * two frames for web pages. Each view is created hidden and registered with SettingMain under a
 * fixed number, and the menu, close and back buttons report to SettingMain. The sound panel and
 * the web frames carry components of their own, which receive handles to the parts built here.
 * Several of those parts are found by their place in an array or by node name, so order and names
 * matter.
 */
#include "scenes/games/setting/setting_layout.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/theme/kit.h"
#include "scenes/games/setting/level_tint.h"
#include "scenes/games/setting/setting_main.h"
#include "scenes/games/setting/setting_web_views.h"
#include "scenes/games/setting/sound_panel.h"

namespace Rux2App::Setting {
namespace {

using namespace theme;

// One menu button. label is the key handed to clickbutton and also the end of the node's name,
// while text is what the player reads, so rewording a button should leave label alone.
struct Entry {
    const char* label;
    const char* text;
    const char* icon;
    Tone tone;
};

// Lays out a row of menu buttons at height y. The key is copied into the handler as a string, so
// the handler does not depend on the row, which is gone after the call.
void entries(Node& parent, SettingMain& main, float y, std::initializer_list<Entry> row) {
    // Columns are centred at -450, 0 and 450; with buttons 420 wide that leaves gaps of 30. A row
    // of two fills the left and middle columns.
    float x = -450;
    for (const Entry& entry : row) {
        theme::button(parent, std::string("Button_") + entry.label,
                      {.at = {x, y},
                       .size = {420, 116},
                       .text = entry.text,
                       .icon = entry.icon,
                       .tone = entry.tone,
                       .textSize = 34},
                      [&main, label = std::string(entry.label)] { main.clickbutton(label); });
        x += 450;
    }
}

// Creates a hidden view that fills the root and registers it. Numbers start at 1 while the array
// starts at 0, so view 3 lands in slot 2; a number of 0 would fall outside.
Node& view(Node& root, SettingMain& main, int number, const char* name) {
    Node& node = group(root, name);
    fill(node);
    node.setActive(false);
    main.views[std::size_t(number - 1)] = node;
    return node;
}

void menu(Node& root, SettingMain& main) {
    Node& menu = view(root, main, 1, "View1");
    roundButton(menu, "Button_close", {.at = {40, -30}, .icon = "↩️", .anchor = anchor::topLeft},
                [&main] { main.clickClose(); });
    Node& panel = theme::panel(menu, "Panel", {.at = {0, -40}, .size = {1460, 780}});
    // badge returns the text, so its parent is the plate to move. With the pivot in the middle,
    // the title's centre lies 20 above the panel's top edge: 70 of its 100 height stands above the
    // edge and 30 overlaps the panel.
    badge(panel, "Title",
          {.at = {0, 20}, .size = {420, 100}, .text = "Settings", .icon = "⚙️", .anchor = anchor::top, .textSize = 46})
        .node()
        .parent()
        ->get<RectTransform>()
        ->pivot = {0.5f, 0.5f};
    entries(
        panel, main, 210,
        {{"sound", "Sound", "🔊", Tone::Sun}, {"help", "Help", "❓", Tone::Sky}, {"links", "Links", "🔗", Tone::Sky}});
    entries(panel, main, 70, {{"contacts", "Contact us", "✉️", Tone::Sky}, {"terms", "Terms", "📜", Tone::Sky}});
    // The account heading and buttons share one node, so SettingMain can handle them together
    // through panel2. Filling the panel keeps the same centre, so the heights below count as they
    // do for the other rows.
    Node& account = group(panel, "panel2");
    fill(account);
    label(account, "Heading", {.at = {0, -70}, .size = {800, 60}, .text = "Your account", .textSize = 36});
    entries(account, main, -190,
            {{"yzid", "Account ID", "🔑", Tone::Lilac},
             {"mvapp", "New phone", "📲", Tone::Lilac},
             {"profile", "My profile", "📖", Tone::Pink}});
    main.panel2 = account;
}

/// A row of the sound panel: its name, then what it offers. The name is plain ink on the row's plate, so that only
/// what can be pressed looks raised.
Node& soundRow(Node& panel, const char* name, float y, const char* text, const char* icon) {
    Node& row = group(panel, name, {0, y}, {1300, 170});
    plate(row, "Plate", {.size = {1300, 170}, .tone = Tone::Cream});
    theme::icon(row, "Icon", {.at = {40, 0}, .glyph = icon, .size = 56, .anchor = anchor::left});
    label(row, "Name",
          {.at = {120, 0},
           .size = {220, 96},
           .text = text,
           .textSize = 40,
           .align = engine::Align::Start,
           .anchor = anchor::left});
    return row;
}

// Builds the sound view around View2, whose arrays must be filled in a fixed order: unlit before
// lit for the switches, and level 1 to 5 for the volume buttons and their stars.
void soundPanel(Node& root, SettingMain& main) {
    Node& node = view(root, main, 2, "View2");
    auto& sound = node.add<View2>();
    roundButton(node, "Button_back", {.at = {40, -30}, .icon = "↩️", .anchor = anchor::topLeft},
                [&main] { main.clickBack(); });
    Node& panel = theme::panel(node, "Panel", {.at = {0, -40}, .size = {1460, 780}});
    badge(panel, "Title",
          {.at = {0, 20},
           .size = {520, 100},
           .text = "Sound and music",
           .icon = "🎶",
           .anchor = anchor::top,
           .textSize = 46})
        .node()
        .parent()
        ->get<RectTransform>()
        ->pivot = {0.5f, 0.5f};

    Node& onOff = soundRow(panel, "OnOff", 190, "Sound", "🔈");
    // One side of the on/off switch; forms points at the array in View2 that receives its two
    // looks.
    struct Switch {
        const char* name;
        const char* text;
        const char* icon;
        float x;
        std::array<Handle<Node>, 2>* forms;
    };
    for (const Switch& one :
         {Switch{"On", "On", "🔊", 80, &sound.btnOns}, Switch{"Off", "Off", "🔇", 440, &sound.btnOffs}}) {
        const std::string label = one.name == std::string("On") ? "on" : "off";
        // The unlit and the lit look are two buttons at the same spot with the same handler, kept
        // at index 0 and 1, so one can be shown in place of the other.
        for (int lit = 0; lit < 2; ++lit) {
            Button& button = theme::button(onOff, std::string("Button_") + one.name + (lit ? "_lit" : ""),
                                           {.at = {one.x, 0},
                                            .size = {320, 110},
                                            .text = one.text,
                                            .icon = one.icon,
                                            .tone = lit ? Tone::Mint : Tone::Mist},
                                           [&sound, label] { sound.clickOnOff(label); });
            (*one.forms)[std::size_t(lit)] = button.node();
        }
    }

    // One volume row. The pointers lead into View2, so the loop below can fill the effects and the
    // music arrays with the same code, and music chooses which volume a press sets.
    struct Levels {
        const char* name;
        const char* text;
        const char* icon;
        float y;
        Tone tone;
        std::array<Handle<Button>, 5>* buttons;
        std::array<Handle<Node>, 5>* marks;
        bool music;
    };
    for (const Levels& row :
         {Levels{"SeVolume", "Effects", "🔔", 0, Tone::Sky, &sound.sevolbtns, &sound.onpus1, false},
          Levels{"BgmVolume", "Music", "🎵", -190, Tone::Pink, &sound.bgmvolbtns, &sound.onpus2, true}}) {
        Node& line = soundRow(panel, row.name, row.y, row.text, row.icon);
        for (int i = 0; i < 5; ++i) {
            // Pills are centred from -120 to 480 in steps of 150, which leaves 30 between them and
            // clears the row's name on the left.
            const float x = 440 + 150.f * float(i) - 560;
            // Each pill is 10 taller than the one before, from 96 to 136, so the row reads as
            // rising volume. The tallest has its top at -4 + 68 = 64, the height at which the
            // stars are centred.
            const Vec2 size{120, 96 + 10.f * float(i)};
            // Inset, so that a lit pill's rounder corners cover the empty slot beneath it whole.
            plate(line, "Slot" + std::to_string(i), {.at = {x, -4}, .size = size - Vec2{16, 16}, .tone = Tone::Mist});
            // The handler keeps the level itself, counted from 1, while the arrays keep index i,
            // counted from 0.
            const int level = i + 1;
            Button& button =
                theme::button(line, "Level" + std::to_string(level), {.at = {x, -4}, .size = size, .tone = row.tone},
                              [&sound, level, music = row.music] {
                                  music ? sound.clickBgmVolume(level) : sound.clickSeVolume(level);
                              });
            // LevelTint writes the face's colour again on each update, so a level is lit or dimmed
            // through normalColor; a colour set on the image directly would not last.
            button.node().add<LevelTint>();
            (*row.buttons)[std::size_t(i)] = button;
            (*row.marks)[std::size_t(i)] =
                label(line, "Mark" + std::to_string(level),
                      {.at = {x, 64}, .size = {60, 50}, .text = "⭐", .textSize = 34, .bold = false})
                    .node();
        }
    }
}

/// The frame around a web page, with one title a page and the way back. The platform's view lies over the page's
/// area and over anything there, so the titles and the button go where the page leaves room: the title above when it
/// fits, else below, tucked onto the frame's edge so that the menu's own title cannot show between the two, and the
/// button in the bottom corner.
Node& pageFrame(Node& root, SettingMain& main, int number, const char* name, const PageArea& area,
                std::initializer_list<std::pair<const char*, const char*>> titles,
                std::vector<Handle<Node>>& titleNodes, bool backAlways) {
    Node& node = view(root, main, number, name);
    // Dark enough that the menu left beneath reads as set aside, not as part of the page.
    dimmer(node, "Dimmer", 0.5f);
    const float border = 20;
    Node& frame = theme::panel(node, "Frame",
                               {.at = {0, area.raise}, .size = {area.width + 2 * border, area.height + 2 * border}});
    // Seen only while the page loads.
    Node& page = group(frame, "Page", {0, 0}, {area.width, area.height});
    page.add<Image>().color = palette::white;
    label(page, "Loading", {.size = {600, 80}, .text = "Loading…", .textSize = 40});
    // 512 is half the stage's height, so this measures the room over the frame. A page 700 high
    // with no raise leaves 512 - 370 = 142 and gets its title above; one 740 high leaves 122 and
    // gets it below.
    const bool above = 512 - (area.height * 0.5f + area.raise + border) > 130;
    int index = 0;
    for (const auto& [text, icon] : titles) {
        Text& title = badge(frame, std::string("Title") + std::to_string(++index),
                            {.at = {0, above ? -6.f : 6.f},
                             .size = {600, 96},
                             .text = text,
                             .icon = icon,
                             .anchor = above ? anchor::top : anchor::bottom});
        auto* rect = title.node().parent()->get<RectTransform>();
        // The pivot is the title's edge that faces the frame: its bottom when above, its top when
        // below. Together with the offset of 6 it makes the title overlap the frame's edge by 6.
        rect->pivot = {0.5f, above ? 0.f : 1.f};
        // The titles share one spot, and this list keeps them in the order they were given, so a
        // new title changes the index of those after it.
        titleNodes.push_back(*title.node().parent());
    }
    Button& back = roundButton(node, "Button_webback", {.at = {40, 30}, .icon = "↩️", .anchor = anchor::bottomLeft},
                               [&main] { main.clickWebBack(); });
    // The help view has its back button from the start; the account view starts without it and
    // gets a handle to show it later.
    back.node().setActive(backAlways);
    return node;
}

void webViews(Node& root, SettingMain& main) {
    std::vector<Handle<Node>> helpTitles, accountTitles;
    Node& helpNode =
        pageFrame(root, main, 3, "HelpView", HelpView::area,
                  {{"Help", "❓"}, {"Links", "🔗"}, {"Contact us", "✉️"}, {"Terms", "📜"}}, helpTitles, true);
    // The titles are handed over after pageFrame has filled the list; the component is added to
    // the finished view.
    helpNode.add<HelpView>().titles = helpTitles;
    Node& accountNode =
        pageFrame(root, main, 4, "YzIdView", YzIdView::area,
                  {{"Link your account ID", "🔑"}, {"Move to a new phone", "📲"}}, accountTitles, false);
    auto& account = accountNode.add<YzIdView>();
    account.titles = accountTitles;
    // Found by the name given in pageFrame and used without a check, so the two names must stay
    // the same.
    account.BackButton = *accountNode.findChild("Button_webback");
}

}  // namespace

void buildSettingScene(engine::Scene& scene) {
    Node& root = canvas(scene, "Canvas");
    backdrop(root, Scenery::Night);
    // SettingMain comes before the views, since each one registers itself there as it is built.
    // The menu is built first so that the web frames, with their dimmers, lie over it.
    SettingMain& main = root.add<SettingMain>();
    menu(root, main);
    soundPanel(root, main);
    webViews(root, main);
}

}  // namespace Rux2App::Setting
