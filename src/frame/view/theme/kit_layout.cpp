/*
 * Lays down the nodes that other pieces stand on: root canvases, groups, veils, panels, ribbons
 * and dialogs. Nearly all placing goes through group(), which adds a RectTransform and sets the
 * offset, while fill() turns such a node into one that covers its parent. dialog() combines the
 * others, with a holder around an optional veil and a panel that carries the ribbon. Creation
 * order matters there, because later siblings lie on top.
 */
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/skin.h"

namespace Rux2App::theme {

engine::Color colorOf(Tone tone) {
    // Primary, Confirm and Cancel are aliases of Pink, Mint and Mist, so they take those cases; a
    // second label for the same value would not compile.
    switch (tone) {
        case Tone::Pink: return palette::pink;
        case Tone::Sun: return palette::sun;
        case Tone::Mint: return palette::mint;
        case Tone::Sky: return palette::sky;
        case Tone::Lilac: return palette::lilac;
        case Tone::Peach: return palette::peach;
        case Tone::Cream: return palette::cream;
        case Tone::Mist: return palette::mist;
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return palette::cream;
}

engine::Node& canvas(engine::Scene& scene, std::string name, int sortOrder) {
    engine::Node& node = scene.create(std::move(name));
    auto& canvas = node.add<engine::Canvas>();
    canvas.sortOrder = sortOrder;
    // Every screen is laid out on the reference area; a squarer or a wider window only adds room around it.
    canvas.expand = true;
    return node;
}

engine::Node& canvas(engine::Node& parent, std::string name, int sortOrder) {
    engine::Node& node = parent.addChild(std::move(name));
    node.add<engine::RectTransform>().setStretched();
    auto& canvas = node.add<engine::Canvas>();
    canvas.sortOrder = sortOrder;
    // As a layer of its own it fits the screen as the scenes do; inside another canvas it takes that one's units.
    canvas.expand = true;
    return node;
}

engine::Node& group(engine::Node& parent, std::string name, Vec2 at, Vec2 size, Vec2 anchorAt) {
    engine::Node& node = parent.addChild(std::move(name));
    // The anchor serves as the pivot too, so `at` runs from the parent's corner to the same corner
    // of the piece. With anchor::topRight, {-20, -20} leaves a margin of 20 at the top and right.
    node.add<engine::RectTransform>().setAnchored(anchorAt, size, anchorAt);
    node.setLocalPosition({at.x, at.y, 0});
    return node;
}

void fill(engine::Node& node) {
    auto* rect = node.get<engine::RectTransform>();
    if (!rect) rect = &node.add<engine::RectTransform>();
    rect->setStretched();
    node.setLocalPosition({0, 0, 0});
}

engine::Node& dimmer(engine::Node& parent, std::string name, float alpha) {
    engine::Node& node = group(parent, std::move(name));
    fill(node);
    // Far larger than the screen, so that no window shape leaves a gap at the sides.
    node.get<engine::RectTransform>()->setStretched(engine::Edges::all(-2000));
    node.add<engine::Image>().color = palette::ink.withAlpha(alpha);
    return node;
}

engine::Node& panel(engine::Node& parent, std::string name, const PanelLook& look) {
    engine::Node& node = group(parent, std::move(name), look.at, look.size, look.anchor);
    auto& image =
        node.add<engine::Image>(skin::raised({.fill = colorOf(look.tone), .radius = 44, .lip = 12, .shine = false}));
    image.type = engine::Image::Type::Sliced;
    return node;
}

engine::Node& ribbon(engine::Node& parent, std::string name, const RibbonLook& look) {
    const bool hasIcon = !look.icon.empty();
    const float iconSize = 50;
    // Lengths are reckoned by bytes, which errs on the roomy side for wide glyphs.
    const float width =
        look.width > 0 ? look.width : std::max(380.f, float(look.text.size()) * 24 + 160 + (hasIcon ? 70 : 0));
    engine::Node& node = group(parent, std::move(name), look.at, {width, 96}, look.anchor);
    // Undoes the pivot that group() took from the anchor, so that `at` places the ribbon's centre.
    // This lets it straddle an edge.
    node.get<engine::RectTransform>()->pivot = {0.5f, 0.5f};
    auto& face = node.add<engine::Image>(skin::raised({.fill = colorOf(look.tone), .radius = 40, .lip = 8}));
    face.type = engine::Image::Type::Sliced;
    const float textWidth = width - 60 - (hasIcon ? iconSize + 16 : 0);
    if (hasIcon) icon(node, "Icon", {.at = {-(textWidth + 16) * 0.5f, 4}, .glyph = look.icon, .size = iconSize});
    label(
        node, "Text",
        {.at = {hasIcon ? (iconSize + 16) * 0.5f : 0, 4}, .size = {textWidth, 70}, .text = look.text, .textSize = 42});
    return node;
}

engine::Node& dialog(engine::Node& parent, std::string name, const DialogLook& look) {
    // The holder takes the caller's name, but the panel inside it is what is returned. To hide or
    // remove a dialog together with its veil, act on the returned node's parent.
    engine::Node& holder = group(parent, name);
    fill(holder);
    if (look.dim) dimmer(holder, "Dimmer", look.veil);
    engine::Node& window = panel(holder, "Panel", {.at = look.at, .size = look.size});
    if (!look.title.empty()) {
        // The ribbon's centre lies 30 above the panel's top edge, so with a height of 96 it
        // overlaps the panel by 18. Its width stays within the panel's less 80; std::clamp needs
        // that limit to be at least 380, so a titled dialog must be 460 wide or more.
        ribbon(window, "Title",
               {.at = {0, 30},
                .text = look.title,
                .tone = look.tone,
                .width = std::clamp(float(look.title.size()) * 24 + 160, 380.f, look.size.x - 80),
                .anchor = anchor::top});
    }
    return window;
}

}  // namespace Rux2App::theme
