/*
 * Builds the node tree of the gate scene and wires it up. The canvas carries the `GestGateMain`,
 * and a body below it carries the `GateView`; the arch, the doors and the character view are
 * created first and then handed to the view's handles. Taps go from the buttons to `main`, which
 * passes the wish for another character on to the view, while the view itself locks and unlocks
 * the same buttons.
 */
#include "scenes/town/gestgate/gest_gate_layout.h"

#include "engine/ui/image.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/motion.h"
#include "frame/view/theme/skin.h"
#include "scenes/scene_parts.h"
#include "scenes/town/gestgate/gest_gate_main.h"

namespace Rux2App::Town {
namespace {

using namespace theme;

// The arch takes its measures from this doorway: the frame is 720 by 700, which leaves 100 on each
// side, and a closed leaf is 260 wide.
constexpr Vec2 kOpening{520, 520};

Node& picture(Node& parent, std::string name, Vec2 at, Vec2 size, SpritePtr sprite, Vec2 anchorAt = anchor::centre) {
    Node& node = group(parent, std::move(name), at, size, anchorAt);
    auto& image = node.add<Image>(std::move(sprite));
    // Sliced stretching keeps the rounded corners in shape at whatever size the caller asks for,
    // and without a raycast target the picture takes no taps.
    image.type = Image::Type::Sliced;
    image.raycastTarget = false;
    return node;
}

/// One leaf of the gate's door: closed it covers half the opening, open it stands folded against its post.
Node& leaf(Node& parent, std::string name, float x, float width, Vec2 anchorAt) {
    const skin::Face face{.fill = colorOf(Tone::Pink), .radius = 26, .lip = 0};
    Node& node = picture(parent, std::move(name), {x, 0}, {width, kOpening.y}, skin::raised(face), anchorAt);
    label(node, "Heart", {.size = {90, 90}, .text = "💗", .textSize = 56, .bold = false});
    return node;
}

/// The arch: two posts, a rounded top with its sign, and the opening where the character stands.
Node& gate(Node& canvas, GateView& view) {
    Node& arch = group(canvas, "Gate", {0, 60}, {kOpening.x + 200, kOpening.y + 200});
    const skin::Face stone{.fill = colorOf(Tone::Lilac), .radius = 40, .lip = 14};
    picture(arch, "Frame", {0, 0}, {kOpening.x + 200, kOpening.y + 180}, skin::raised(stone));
    Node& opening = picture(arch, "Opening", {0, -20}, kOpening, skin::plate(colorOf(Tone::Sky), 30, 6));
    picture(opening, "Grass", {0, 0}, {kOpening.x - 12, 130}, skin::plate(Color::hex(0xa9e6bb), 24, 0), anchor::bottom);
    ribbon(arch, "Sign",
           {.at = {0, 20}, .text = "A Nuvlet for you!", .icon = "✨", .tone = Tone::Sun, .anchor = anchor::top});

    Node& stage = group(opening, "Stage", {0, 70}, {300, 300}, anchor::bottom);
    View::CharaBehaviour& chara = View::makeCharaView(stage, "Chara", {.image = true, .size = 264});
    chara.node().add<Bob>();
    view.charaBehaviour = chara;

    // Both states of the door exist from the start as separate leaves, and `GateView` shows one
    // pair and hides the other. The closed pair fills the opening from its two edges, 260 + 260 =
    // 520.
    view.closec1 = leaf(opening, "closec1", 0, kOpening.x / 2, anchor::left);
    view.closec2 = leaf(opening, "closec2", 0, kOpening.x / 2, anchor::right);
    // Shifted outwards by its own width of 70, an open leaf fits within the 100 that the frame
    // leaves beside the opening.
    view.openc1 = leaf(opening, "openc1", -70, 70, anchor::left);
    view.openc2 = leaf(opening, "openc2", 70, 70, anchor::right);
    return arch;
}

}  // namespace

void gestGateLayout(Scene& scene) {
    Node& canvas = theme::canvas(scene, "Canvas");
    Parts::sceneCamera(scene, canvas, 0, "Main Camera");
    auto& main = canvas.add<GestGateMain>();
    backdrop(canvas, Scenery::Meadow);

    Node& body = group(canvas, "GateView");
    fill(body);
    auto& view = body.add<GateView>();
    // Without this handle `clickNo` and `clickYes` do nothing more than play the tap sound.
    main.mview = view;
    gate(body, view);

    view.btn3 = roundButton(body, "Button_back", {.at = {40, -30}, .icon = "🏠", .anchor = anchor::topLeft},
                            [&main] { main.clickBack(); });
    view.btn1 = button(body, "Button_no",
                       {.at = {-230, 40},
                        .size = {400, 112},
                        .text = "Another",
                        .icon = "🔄",
                        .tone = Tone::Sun,
                        .anchor = anchor::bottom},
                       [&main] { main.clickNo(); });
    view.btn2 = button(body, "Button_yes",
                       {.at = {230, 40},
                        .size = {400, 112},
                        .text = "Take it!",
                        .icon = "✔",
                        .tone = Tone::Confirm,
                        .anchor = anchor::bottom},
                       [&main] { main.clickYes(); });
}

}  // namespace Rux2App::Town
