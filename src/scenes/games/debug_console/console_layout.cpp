/*
 * Builds the debug console as a tree of nodes and ties its components together. The status root
 * carries StatusBehaviour and a canvas with DebugBehaviour; under that canvas hang the window with
 * its three pages and the round button that opens and closes it. Buttons call straight into the
 * components, and a separate function gives the command panel the node it sends requests through.
 */
#include "scenes/games/debug_console/console_layout.h"

#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "frame/view/theme/kit.h"
#include "scenes/games/debug_console/debug_behaviour.h"
#include "scenes/games/debug_console/debug_panel1.h"
#include "scenes/games/debug_console/debug_panel2.h"
#include "scenes/games/debug_console/debug_panel3.h"
#include "scenes/games/debug_console/status_behaviour.h"

namespace Rux2App::Title {
namespace {

using namespace theme;
using engine::Node;

/// Over every scene and its dialogs, under the error panel, which must still be seen.
constexpr int consoleOrder = 1150;
constexpr Vec2 windowSize{1600, 800};
constexpr Vec2 pageSize{1500, 570};

/// A page of the window, hidden until its tab is chosen.
Node& page(Node& window, std::string name, std::string heading) {
    Node& node = group(window, std::move(name), {0, -80}, pageSize);
    label(node, "Heading",
          {.at = {10, 40},
           .size = {900, 60},
           .text = std::move(heading),
           .textSize = 36,
           .align = engine::Align::Start,
           .anchor = anchor::topLeft});
    return node;
}

/// A plate with a text that scrolls inside it; the text grows down from the top as its panel fills it.
engine::Text& scrolledText(Node& parent, Vec2 at, Vec2 size) {
    Node& box = plate(parent, "Box", {.at = at, .size = size, .tone = Tone::Cream});
    Node& view = group(box, "Scroll", {0, 0}, {size.x - 40, size.y - 40});
    // The image is clear and the mask does not show it, so the view clips its content without
    // painting over the plate.
    view.add<engine::Image>().color = engine::Color::clear();
    view.add<engine::Mask>().showGraphic = false;
    Node& content = group(view, "Content", {0, 0}, {size.x - 40, size.y - 40}, anchor::topLeft);
    view.add<engine::ScrollView>().content = content.get<engine::RectTransform>();
    engine::Text& text = label(content, "Text",
                               {.at = {0, 0},
                                .size = {size.x - 60, size.y - 40},
                                .textSize = 28,
                                .bold = false,
                                .align = engine::Align::Start,
                                .anchor = anchor::topLeft});
    text.setAlignment(engine::Align::Start, engine::Align::Start);
    return text;
}

}  // namespace

Node& buildStatusObject(engine::Scene& scene) {
    Node& status = scene.create("Status");
    const engine::BuildScope built(scene.world());
    Node& canvas = theme::canvas(status, "Console", consoleOrder);
    // Its awake and start read `panels`, which is filled further down, so neither may run before
    // that. awake skips empty handles, and run too early it would leave all three pages showing.
    auto& console = canvas.add<DebugBehaviour>();
    auto& keeper = status.add<StatusBehaviour>();
    keeper.debugv = console;

    // The window is built first, so that the button stays above it and closes it again.
    Node& holder = group(canvas, "Window");
    fill(holder);
    console.window = holder;
    Node& window = dialog(holder, "Panel", {.size = windowSize, .title = "Debug console", .tone = Tone::Lilac});

    Node& logPage = page(window, "Page_log", "📜 Log");
    auto& log = logPage.add<DebugPanel1>();
    log.view = scrolledText(logPage, {0, -30}, {pageSize.x, pageSize.y - 60});
    // The text sits two levels below the scroll view: Text, Content, Scroll. A change to the tree
    // in scrolledText must be matched here.
    log.scrollRect = log.view->node().parent()->parent()->get<engine::ScrollView>();

    Node& commandPage = page(window, "Page_command", "⌨ Commands");
    auto& command = commandPage.add<DebugPanel2>();
    command.inputf = field(commandPage, "Input",
                           {.at = {10, -70},
                            .size = {1170, 96},
                            .placeholder = "dc, dcset 8, splay -s 13 ...",
                            .anchor = anchor::topLeft,
                            .textSize = 34});
    // The lambda holds a plain reference to the component, so the button must not outlive it; both
    // belong to the command page.
    button(commandPage, "Button_exec",
           {.at = {-10, -70},
            .size = {280, 96},
            .text = "Run",
            .icon = "▶",
            .tone = Tone::Confirm,
            .anchor = anchor::topRight},
           [&command] { command.OnExec(); });
    // The box is 570 - 190 = 380 high and centred 95 lower, so it ends at the page's bottom edge
    // and leaves 190 free at the top for the input row.
    command.view = scrolledText(commandPage, {0, -95}, {pageSize.x, pageSize.y - 190});

    Node& statusPage = page(window, "Page_status", "📊 Status");
    auto& state = statusPage.add<DebugPanel3>();
    state.view = scrolledText(statusPage, {0, -30}, {pageSize.x, pageSize.y - 60});

    // The places match the tabs below, whose index goes to clickTab: 1 is the command page.
    // DebugBehaviour also takes its log from place 0, and with another kind of panel there the
    // lines would be dropped.
    console.panels = {engine::Handle<DebugPanel>(&log), engine::Handle<DebugPanel>(&command),
                      engine::Handle<DebugPanel>(&state)};

    // 400 - 105 = 295, so a row 96 high spans 247 to 343 above the window's centre, clear of the
    // pages, whose top edge is at -80 + 285 = 205.
    const float tabsY = windowSize.y / 2 - 105;
    const struct {
        const char* name;
        const char* text;
        const char* icon;
        Tone tone;
    } tabs[] = {{"Tab_log", "Log", "📜", Tone::Sky},
                {"Tab_command", "Command", "⌨", Tone::Sun},
                {"Tab_status", "Status", "📊", Tone::Mint}};
    // The tabs are centred at -600, -270 and 60 and are 320 wide, which leaves 10 between them.
    // Copy and Close carry the row on from 280 to 770, inside the window's half width of 800.
    for (int i = 0; i < 3; ++i) {
        button(window, tabs[i].name,
               {.at = {-600 + 330.f * float(i), tabsY},
                .size = {320, 96},
                .text = tabs[i].text,
                .icon = tabs[i].icon,
                .tone = tabs[i].tone,
                .textSize = 34},
               [&console, i] { console.clickTab(i); });
    }
    button(window, "Button_copy",
           {.at = {400, tabsY}, .size = {240, 96}, .text = "Copy", .icon = "📋", .tone = Tone::Peach},
           [&console] { console.OnCopy(); });
    button(window, "Button_close",
           {.at = {650, tabsY}, .size = {240, 96}, .text = "Close", .icon = "✖", .tone = Tone::Cancel},
           [&console] { console.clickDebug(); });

    roundButton(canvas, "Button_debug",
                {.at = {24, 24}, .icon = "🛠", .size = 96, .tone = Tone::Lilac, .anchor = anchor::bottomLeft},
                [&console] { console.clickDebug(); });
    return status;
}

void setConsoleTransport(Node& status, engine::Handle<Node> transport) {
    // Does nothing when there is no DebugPanel2 below `status`. An empty handle is accepted, and
    // the "api" command then answers "no transport".
    if (auto* command = status.getInChildren<DebugPanel2>(true)) command->webapi = std::move(transport);
}

}  // namespace Rux2App::Title
