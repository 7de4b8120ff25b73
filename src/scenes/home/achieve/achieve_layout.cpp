/*
 * Builds the node trees of the three achievement scenes and hands their controllers the handles
 * they work with. The two lists share listPanel, which gives the controller a row template, so no
 * row exists until the controller has its data. The award dialog is built once with an empty name,
 * and its controller refills it for each entry. Close buttons are made without a click action,
 * because the controllers bind them when they start.
 */
#include "scenes/home/achieve/achieve_layout.h"

#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/game_event_handler.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/motion.h"
#include "frame/view/theme/skin.h"
#include "frame/view/widgets/reward_layout.h"
#include "scenes/home/achieve/achieve.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Achieve {
namespace {

using namespace theme;
using engine::Node;

// The divider lengths and the title's box are worked out from this size, so a change here carries
// through to them.
constexpr Vec2 rowSize{1240, 132};
constexpr Color gold = Color::hex(0xffe9a6);

// Sliced, so that a plate's corners keep their shape at any size, and no raycast target, so that
// the picture doesn't catch taps meant for something else.
engine::Image& picture(Node& node, engine::SpritePtr sprite, Color tint = palette::white) {
    auto& image = node.add<engine::Image>(std::move(sprite));
    image.type = engine::Image::Type::Sliced;
    image.color = tint;
    image.raycastTarget = false;
    return image;
}

/// One achievement: its badge, its title, and either how many more times it takes or that it is done. The hidden
/// "clearList1" and "clearShikiri1" hold the golden looks that a completed row takes over.
RowParts row(Node& node) {
    RowParts parts;
    node.add<engine::RectTransform>().setAnchored(anchor::top, rowSize, anchor::top);
    // This image sits on the row's own node, where buildRows looks for it to swap its sprite or
    // set its alpha.
    picture(node, skin::plate(palette::white, 30, 0));
    Node& clearBacking = group(node, "clearList1");
    fill(clearBacking);
    parts.clearLook = picture(clearBacking, skin::plate(gold, 30, 0));
    // Switched off because it only lends its sprite, which buildRows copies through the handle to
    // a completed row.
    clearBacking.setActive(false);
    Node& clearDivider = group(node, "clearShikiri1", {0, 0}, {4, 4});
    parts.clearDividerLook = picture(clearDivider, skin::plate(palette::sun, 2, 0));
    clearDivider.setActive(false);

    // The line is 1240 − 60 = 1180 long, and the upright one below is 132 − 40 = 92 high.
    Node& divider = group(node, "shikiri", {0, 0}, {rowSize.x - 60, 4}, anchor::bottom);
    parts.dividers[0] = picture(divider, skin::plate(palette::lighter(palette::ink, 0.8f), 2, 0));
    Node& upright = group(node, "shikiri2", {-262, 0}, {4, rowSize.y - 40}, anchor::right);
    parts.dividers[1] = picture(upright, skin::plate(palette::lighter(palette::ink, 0.8f), 2, 0));

    Node& medal = group(node, "Medal", {30, 0}, {104, 104}, anchor::left);
    picture(medal, skin::plate(palette::peach, 50, 5));
    label(medal, "Glyph", {.size = {90, 90}, .text = "🏅", .textSize = 56, .bold = false});
    // Centred on the medal: 36 is the medal's 30 plus half of 104 − 92. It stays hidden unless the
    // entry brings a sprite, so the medal and its glyph are the fallback.
    Node& icon = group(node, "Icon", {36, 0}, {92, 92}, anchor::left);
    parts.icon = icon.add<engine::Image>();
    parts.icon->raycastTarget = false;
    icon.setActive(false);

    // The width, 1240 − 440 = 800, leaves room for the medal on the left and the count's column on
    // the right.
    parts.title = label(node, "Title",
                        {.at = {160, 0},
                         .size = {rowSize.x - 440, rowSize.y - 20},
                         .text = "",
                         .textSize = 38,
                         .align = engine::Align::Start,
                         .anchor = anchor::left});
    // The count and its words share the column right of the upright divider, one centred above the other.
    parts.times = label(node, "Times",
                        {.at = {-20, 18},
                         .size = {220, 60},
                         .text = "",
                         .textSize = 52,
                         .color = palette::pink,
                         .anchor = anchor::right});
    Node& toGo = group(node, "TimesToEarn", {-20, -34}, {220, 40}, anchor::right);
    label(toGo, "Text", {.size = {220, 40}, .text = "more to go", .textSize = 28, .bold = false});
    parts.timesToEarn = toGo;
    Node& done = group(node, "Complete", {-25, 0}, {210, 84}, anchor::right);
    // Flat, like a sticker: it is no button, and must not look like one.
    picture(done, skin::plate(palette::mint, 34, 4));
    label(done, "Text", {.at = {0, 4}, .size = {190, 60}, .text = "Done! 🎉", .textSize = 34});
    // A row starts out as unfinished. For a completed entry buildRows shows this badge, hides the
    // "TimesToEarn" group and blanks the count, which is a separate label beside that group.
    done.setActive(false);
    parts.complete = done;
    return parts;
}

/// The list panel "Achieve_list" with its rows' column and its close button, wired by the controller.
void listPanel(Node& root, AchieveList& controller, const ButtonLook& close) {
    Node& holder = group(root, "Achieve_list");
    fill(holder);
    Node& window =
        dialog(holder, "Panel", {.size = {1400, 880}, .title = "🏆 Awards", .tone = Tone::Peach, .dim = false});
    window.setLocalPosition({0, -30, 0});
    label(window, "Hint",
          {.at = {0, -78},
           .size = {1200, 48},
           .text = "Play every day to earn them all!",
           .textSize = 30,
           .bold = false,
           .anchor = anchor::top});
    Node& rows = list(window, "List", {.at = {0, -20}, .size = {1300, 620}, .spacing = 14});
    // A child of the filling holder and not of the window, so its anchor refers to the holder's
    // edge. The click is left null because showList binds it; an action given here as well would
    // be a second one.
    controller.closeButton = button(holder, "Button_blue_tojiru", close, nullptr);
    controller.Container = rows;
    // The function itself is stored; buildRows calls it once for each row it adds.
    controller.rowTemplate = row;
    controller.EventRoot = root;
    // The list's own spacing of 14 parts the rows. At 0, showList doesn't start the height
    // adjustment.
    controller.AdjustElementPadding = 0;
}

}  // namespace

void achievesLayout(engine::Scene& scene) {
    Node& root = theme::canvas(scene, "Canvas");
    Parts::sceneCamera(scene, root, 0);
    auto& achieve = root.add<Achieve>();
    backdrop(root, Scenery::Meadow);
    listPanel(
        root, achieve,
        {.at = {0, 50}, .size = {380, 104}, .text = "Home", .icon = "🏠", .tone = Tone::Sky, .anchor = anchor::bottom});
}

void achieve2Layout(engine::Scene& scene) {
    Node& root = theme::canvas(scene, "Canvas");
    // The 1 equals the depth that Achieve2::receive falls back on. The camera's node is kept so
    // that receive can set another.
    Node& camera = Parts::sceneCamera(scene, root, 1);
    auto& achieve = root.add<Achieve2>();
    // The controller's update asks this handler for the removal, and does so only if the handle is
    // set.
    achieve.GEHandler = root.add<GameEventHandler>();
    achieve.CameraObj = camera;
    dimmer(root, "Dimmer");
    listPanel(
        root, achieve,
        {.at = {0, 50}, .size = {380, 104}, .text = "Close", .icon = "✖️", .tone = Tone::Sky, .anchor = anchor::bottom});
}

void achieveClearLayout(engine::Scene& scene) {
    Node& root = theme::canvas(scene, "Canvas");
    Node& camera = Parts::sceneCamera(scene, root, 2);
    auto& clear = root.add<Achieve_clear>();
    clear.GEHandler = root.add<GameEventHandler>();
    clear.CameraObj = camera;
    clear.EventRoot = root;

    Node& holder = group(root, "clear_dialog");
    fill(holder);
    // Belongs to the holder and not to base, so the dimming stays in place while the dialog is
    // parked between two entries.
    dimmer(holder, "Dimmer");
    // Whatever must leave with a closed entry hangs from this node, since DispOff moves nothing
    // else.
    Node& base = group(holder, "base");
    fill(base);
    // Low enough that its ribbon clears the title or the host's bubble of whichever scene it opens over.
    Node& window = panel(base, "Panel", {.at = {0, -90}, .size = {1000, 640}});
    Node& ribbon = group(window, "Ribbon", {0, 30}, {620, 100}, anchor::top);
    // With its centre as the pivot, the ribbon is placed by its middle, 30 above the panel's top
    // edge. Being 100 high, it reaches 80 above that edge and 20 below it.
    ribbon.get<engine::RectTransform>()->pivot = {0.5f, 0.5f};
    picture(ribbon, skin::raised({.fill = palette::sun, .radius = 40, .lip = 8}));
    label(ribbon, "Text", {.at = {0, 4}, .size = {580, 72}, .text = "You earned an award!", .textSize = 42});

    // The trophy and what it brings, side by side, with the award's name beneath them.
    auto& trophy =
        label(base, "Trophy", {.at = {-230, 50}, .size = {220, 220}, .text = "🏆", .textSize = 150, .bold = false});
    trophy.node().add<Pulse>().amount = 0.05f;
    // Shares the trophy's position, so the two sparkles stand 160 to either side of it. The
    // controller hides this group when its routine starts.
    Node& sparkles = group(base, "clear", {-230, 50}, {420, 240});
    clear.dialog.base = base;
    clear.dialog.clear = sparkles;
    label(sparkles, "Left", {.at = {-160, 60}, .size = {100, 100}, .text = "✨", .textSize = 64, .bold = false});
    label(sparkles, "Right", {.at = {160, 60}, .size = {100, 100}, .text = "✨", .textSize = 64, .bold = false});
    clear.dialog.reward = View::rewardWidget(base, "RewardView", {.at = {200, 50}});
    engine::Text& name = label(base, "Text", {.at = {0, -180}, .size = {900, 110}, .text = "", .textSize = 44});
    // An award's name can be too long for one line of the 900 wide box.
    name.setWrap(true);
    clear.dialog.text = name;
    // Under base, so the button is parked together with the dialog and is out of reach between
    // entries.
    clear.dialog.close =
        button(base, "Button_blue_tojiru",
               {.at = {0, -310}, .size = {360, 104}, .text = "Yay!", .icon = "👍", .tone = Tone::Confirm}, nullptr);
}

}  // namespace Rux2App::Achieve
