/*
 * Assembles screens from small node builders that rest on one another: rectangles come first, then
 * images and texts are added to them, and panels, ribbons and buttons combine the two. Nodes are
 * created under the parent passed in, and callers get references back, not ownership. A button
 * also carries a component that follows its pressed state on each animation step and swaps the
 * sprites made when the button was built.
 */
#include "frame/view/interface_parts.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Rux2App::Lib::View::parts {
namespace {

namespace palette = theme::palette;
using engine::Vec2;

/// Swaps its button's face for the sunk one while it is held, and lowers what the face carries with it.
class PressedFace final : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> face;
    engine::Handle<engine::Node> content;
    engine::SpritePtr up, down;
    float sink = 0;

protected:
    void animate() override {
        // Without the button or the face there is nothing to follow; the content is optional and
        // is checked on its own.
        if (!button || !face) return;
        const bool held = button->pressed();
        face->sprite = held ? down : up;
        if (content) content->setLocalPosition({0, held ? -sink : 0, 0});
    }
};

}  // namespace

engine::Node& box(engine::Node& parent, std::string name, Vec2 at, Vec2 size) {
    engine::Node& node = parent.addChild(std::move(name));
    // Both anchors sit at the parent's centre, so `size` is the real size and does not depend on
    // the parent's. `ribbon` relies on this when it reads sizeDelta.
    node.add<engine::RectTransform>().setAnchored({0.5f, 0.5f}, size);
    node.setLocalPosition({at.x, at.y, 0});
    return node;
}

engine::Node& cover(engine::Node& parent, std::string name) {
    engine::Node& node = parent.addChild(std::move(name));
    node.add<engine::RectTransform>().setStretched();
    return node;
}

void overlay(engine::Node& node, int sortOrder) {
    auto& canvas = node.add<engine::Canvas>();
    canvas.sortOrder = sortOrder;
}

engine::Image& picture(engine::Node& node, engine::SpritePtr sprite, engine::Color tint) {
    auto& image = node.add<engine::Image>(std::move(sprite));
    image.type = engine::Image::Type::Sliced;
    image.color = tint;
    return image;
}

engine::Text& words(engine::Node& node, std::string text, const Words& look) {
    auto& label = node.add<engine::Text>(std::move(text));
    label.setStyle({.size = look.size, .bold = look.bold});
    label.color = look.color;
    label.setAlignment(look.align);
    return label;
}

engine::Text& icon(engine::Node& parent, std::string name, std::string glyph, Vec2 at, float size) {
    // The box is wider than the glyph so that it has room: size 48 gets a square of 67.2.
    engine::Node& node = box(parent, std::move(name), at, {size * 1.4f, size * 1.4f});
    return words(node, std::move(glyph), {.size = size, .bold = false, .color = engine::Color::white()});
}

engine::Node& panel(engine::Node& parent, std::string name, Vec2 at, Vec2 size) {
    engine::Node& node = box(parent, std::move(name), at, size);
    picture(node, theme::skin::raised({.fill = palette::cream, .radius = 44, .outline = 6, .lip = 14, .shine = false}));
    return node;
}

engine::Node& ribbon(engine::Node& panel, std::string title) {
    // The panel must already have a RectTransform with a fixed size, as `panel` and `box` give it;
    // on a stretched node sizeDelta would not be the width.
    const Vec2 size = panel.get<engine::RectTransform>()->sizeDelta;
    // Centred on the panel's top edge, half above and half below. A panel 600 wide gets a ribbon
    // of 400, one 900 wide stops at 520.
    engine::Node& node = box(panel, "Title", {0, size.y / 2}, {std::min(size.x - 200, 520.f), 96});
    picture(node, theme::skin::raised({.fill = palette::pink, .radius = 40, .outline = 6, .lip = 10}));
    words(box(node, "Text", {0, 5}, {node.get<engine::RectTransform>()->sizeDelta.x - 40, 80}), std::move(title),
          {.size = 42});
    return node;
}

engine::Button& button(engine::Node& parent, std::string name, const ButtonLook& look, std::function<void()> onClick) {
    engine::Node& node = box(parent, std::move(name), look.at, look.size);
    // The radius never exceeds half the height: a button 60 high gets 30, one 100 high gets 44.
    const theme::skin::Face face{.fill = look.tone, .radius = std::min(look.size.y / 2, 44.f), .outline = 6, .lip = 12};
    auto& image = picture(node, theme::skin::raised(face));
    auto& clicked = node.add<engine::Button>();
    // `onClick` must hold a function, since calling an empty one throws.
    clicked.onClick.add(clicked, [onClick = std::move(onClick)] { onClick(); });

    engine::Node& content = box(node, "Face", {0, 6}, look.size);
    // Zero without a picture, so the text below is laid out as if no room were taken.
    const float glyph = look.glyph.empty() ? 0 : 48;
    // With text, the picture moves to the left end: on a button 300 wide its centre is at -150 +
    // 30 + 24 + 12 = -84. Alone, it stays in the middle.
    if (!look.glyph.empty())
        icon(content, "Icon", look.glyph, {look.text.empty() ? 0 : -look.size.x / 2 + 30 + glyph / 2 + 12, 0}, glyph);
    // Beside a picture the text moves 30 to the right and has 192 of 300 units; without one it
    // moves 6 and has 240.
    if (!look.text.empty())
        words(box(content, "Text", {glyph / 2 + 6, 0}, {look.size.x - glyph - 60, look.size.y - 24}), look.text,
              {.size = 38});

    auto& pressed = node.add<PressedFace>();
    pressed.button = clicked;
    pressed.face = image;
    pressed.content = content;
    pressed.up = image.sprite;
    // Made from the same face as the raised sprite, so that tone and outline match when they are
    // swapped.
    pressed.down = theme::skin::pressed(face);
    pressed.sink = face.lip * 0.75f;
    return clicked;
}

}  // namespace Rux2App::Lib::View::parts
