/*
 * Builds the parents' scene in code: a canvas with an indoor backdrop, the window manager, and the
 * scene core that holds the menu's template. The menu in turn carries the settings template, so a
 * window's parts are made when its template is run. Each template lays out a dialog, adds the
 * window's component to the node and stores the controls in that component's fields, giving the
 * buttons no tap action here.
 */
#include "scenes/home/papamama/papa_mama_layout.h"

#include "engine/ui/rect_transform.h"
#include "frame/view/theme/kit.h"
#include "frame/view/ui/ui_manager.h"
#include "scenes/home/papamama/papa_mama.h"

namespace Rux2App::PapaMama {
namespace {

using namespace theme;

struct Choice {
    const char* text;
    const char* icon;
};

/// One setting: the question, and its choices as chips, the first standing for 0.
std::vector<Handle<Toggle>> setting(Node& panel, const char* name, float y, const char* question,
                                    std::initializer_list<Choice> choices, Tone tone) {
    Node& row = group(panel, name, {0, y}, {1380, 150});
    plate(row, "Plate", {.size = {1380, 150}, .tone = Tone::Cream});
    label(row, "Question",
          {.at = {40, 0},
           .size = {760, 130},
           .text = question,
           .textSize = 34,
           .align = Align::Start,
           .anchor = anchor::left});
    std::vector<Handle<Toggle>> toggles;
    // Chips are placed from the row's right edge: the first at -330, the second at -60. A step of
    // 270 for a width of 250 leaves 20 between them. A third would land at 210 and stick out of
    // the row, so a row fits two.
    float x = -330;
    for (const Choice& choice : choices) {
        toggles.push_back(chip(row, "Toggle" + std::to_string(toggles.size()),
                               {.at = {x, 0},
                                .size = {250, 110},
                                .text = choice.text,
                                .icon = choice.icon,
                                .tone = tone,
                                .anchor = anchor::right}));
        x += 270;
    }
    return toggles;
}

UI::WindowTemplate settingsWindow() {
    return {"PapaMamaSettingsWindow", [](Node& node) {
                Node& panel =
                    dialog(node, "Settings",
                           {.size = {1500, 800}, .title = "Settings for parents", .tone = Tone::Sky, .dim = false});
                auto& window = node.add<PapaMamaSettingsWindow>();
                // Rows are 150 high and 165 apart, at 190, 25 and -140, which leaves 15 between
                // them.
                window.Group0 = setting(panel, "Group0", 190, "Other players can find my child by code",
                                        {{"No", "✋"}, {"Yes", "👍"}}, Tone::Mint);
                window.Group1 = setting(panel, "Group1", 25, "My child can search for friends by code",
                                        {{"No", "✋"}, {"Yes", "👍"}}, Tone::Mint);
                // Here 0 stands for Show and 1 for Hide, so the first choice is the permissive
                // one, unlike the two groups above, where 0 is No. Swapping the order would swap
                // the meaning of the value.
                window.Group2 = setting(panel, "Group2", -140, "The stamp buttons in the town",
                                        {{"Show", "👀"}, {"Hide", "🙈"}}, Tone::Sun);
                window.CloseButton = theme::button(
                    panel, "Button_close",
                    {.at = {0, -290}, .size = {340, 100}, .text = "Done", .icon = "✔️", .tone = Tone::Confirm}, nullptr);
            }};
}

UI::WindowTemplate menuWindow() {
    return {
        "PapaMamaMenuWindow", [](Node& node) {
            Node& panel =
                dialog(node, "Menu", {.size = {1300, 760}, .title = "For parents", .tone = Tone::Lilac, .dim = false});
            auto& window = node.add<PapaMamaMenuWindow>();
            label(panel, "Hello",
                  {.at = {0, 220},
                   .size = {1100, 110},
                   .text = "Choose what your child may do,\nor play a game together.",
                   .textSize = 36});
            window.SettingsButton = tile(
                panel, "SettingsButton",
                {.at = {-260, -70}, .size = {440, 340}, .text = "Settings", .icon = "🛡️", .tone = Tone::Sky}, nullptr);
            window.MiniGameButton =
                tile(panel, "MiniGameButton",
                     {.at = {260, -70}, .size = {440, 340}, .text = "Shop game", .icon = "🍰", .tone = Tone::Peach},
                     nullptr);
            // This tile covers x from -220 to 220 and so overlaps the other two, which leave just
            // -40 to 40 free between them. The window keeps its node, not its button, as the field
            // is for switching the whole tile.
            window.GPSButton =
                tile(panel, "GPSButton", {.at = {0, -70}, .size = {440, 340}, .text = "Treasure hunt", .icon = "🗺️"},
                     nullptr)
                    .node();
            window.CloseButton =
                roundButton(node, "Button_home", {.at = {40, -30}, .icon = "🏠", .anchor = anchor::topLeft}, nullptr);
            window.PapaMamaSettingsWindowPrefab = settingsWindow();
        }};
}

}  // namespace

void buildPapaMamaScene(engine::Scene& scene) {
    Node& root = canvas(scene, "Canvas");
    backdrop(root, Scenery::Indoor);
    root.add<UI::UIManager>();
    root.add<PapaMamaSceneCore>().PapaMamaMenuWindowPrefab = menuWindow();
}

}  // namespace Rux2App::PapaMama
