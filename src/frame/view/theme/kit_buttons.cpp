/*
 * Builds the pressable pieces of the kit: buttons, tiles, chips and switches. The buttons, tiles
 * and chips share face(), which puts the raised image and press behaviour on the outer node and
 * returns a "Content" child for the icon and text. The Button or Toggle component then goes on
 * that outer node. The switch is put together separately from a label, a track and a knob, and its
 * row carries the Toggle. Images laid over a control have raycastTarget switched off, so that they
 * do not take the tap from it.
 */
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/press_look.h"
#include "frame/view/theme/skin.h"

namespace Rux2App::theme {
namespace {

// Corner radii below are reduced by this width, so that radius plus outline makes up half the
// height of a fully rounded shape.
constexpr float outline = 6;

/// A control's face with its pressed look; what is placed on it goes under "Content", which sinks with the face.
engine::Node& face(engine::Node& node, const skin::Face& look) {
    auto& image = node.add<engine::Image>(skin::raised(look));
    image.type = engine::Image::Type::Sliced;
    engine::Node& content = group(node, "Content", {0, look.lip * 0.5f});
    fill(content);
    // fill() has just reset the position to zero, so the lift of half a lip has to be set again
    // after it. It centres the content on the face above the lip: 5 units up for a lip of 10.
    content.setLocalPosition({0, look.lip * 0.5f, 0});
    node.add<PressLook>(skin::raised(look), skin::pressed(look), look.lip * 0.75f).content = content;
    return content;
}

engine::Button& clickable(engine::Node& node, std::function<void()> onClick) {
    auto& button = node.add<engine::Button>();
    // An empty callback is left out, as calling an empty std::function would throw. The button can
    // still be given listeners later through the returned reference.
    if (onClick) button.onClick.add(std::move(onClick));
    return button;
}

}  // namespace

engine::Button& button(engine::Node& parent, std::string name, const ButtonLook& look, std::function<void()> onClick) {
    engine::Node& node = group(parent, std::move(name), look.at, look.size, look.anchor);
    const float lip = 10;
    engine::Node& content =
        face(node, {.fill = colorOf(look.tone), .radius = (look.size.y - lip) * 0.5f - outline, .lip = lip});
    const float iconSize = std::min(look.size.y * 0.5f, 52.f);
    const bool hasIcon = !look.icon.empty();
    // Icon, gap and text together fill the width less 48, centred. At 300 by 100 the icon is 50
    // wide and the text 300 - 48 - 66 = 186: the icon sits at -101 and the text at 33, so they
    // span -126 to 126 with 16 between them. Without text the icon moves to the centre.
    const float textWidth = look.size.x - 48 - (hasIcon ? iconSize + 16 : 0);
    if (hasIcon) {
        const float iconX = look.text.empty() ? 0 : -(textWidth + 16) * 0.5f;
        // Centred on the face above the lip, not on the whole button, so that a picture that reaches down, such as a
        // magnifier's handle, stays inside the outline.
        icon(content, "Icon", {.at = {iconX, lip * 0.4f}, .glyph = look.icon, .size = iconSize * 0.94f});
    }
    if (!look.text.empty()) {
        label(content, "Text",
              {.at = {hasIcon ? (iconSize + 16) * 0.5f : 0, 2},
               .size = {textWidth, look.size.y - lip - 12},
               .text = look.text,
               .textSize = look.textSize});
    }
    return clickable(node, std::move(onClick));
}

engine::Button& roundButton(engine::Node& parent, std::string name, const RoundLook& look,
                            std::function<void()> onClick) {
    // The extra 10 units of height are the lip, so the face above it stays as tall as it is wide
    // and its corners make a circle.
    engine::Node& node = group(parent, std::move(name), look.at, {look.size, look.size + 10}, look.anchor);
    engine::Node& content = face(node, {.fill = colorOf(look.tone), .radius = look.size * 0.5f - outline, .lip = 10});
    icon(content, "Icon", {.glyph = look.icon, .size = look.size * 0.46f});
    return clickable(node, std::move(onClick));
}

engine::Button& tile(engine::Node& parent, std::string name, const TileLook& look, std::function<void()> onClick) {
    engine::Node& node = group(parent, std::move(name), look.at, look.size, look.anchor);
    engine::Node& content = face(node, {.fill = colorOf(look.tone), .radius = 40, .lip = 14});
    const float plateHeight = 76;
    // The smaller of two limits, so that the picture fits beside the edges and above the plate. At
    // 360 by 260 they are 144 and 260 - 76 - 70 = 114, so 114 is used. The tile has to be higher
    // than 146 for the size to stay positive.
    const float iconSize = std::min(look.size.x * 0.4f, look.size.y - plateHeight - 70);
    icon(content, "Icon", {.at = {0, plateHeight * 0.5f + 4}, .glyph = look.icon, .size = iconSize});
    engine::Node& plate = group(content, "Plate", {0, 22}, {look.size.x - 44, plateHeight - 8}, anchor::bottom);
    auto& image = plate.add<engine::Image>(skin::plate(palette::cream, 30, 0));
    image.type = engine::Image::Type::Sliced;
    image.raycastTarget = false;
    label(plate, "Text", {.size = {look.size.x - 64, plateHeight - 12}, .text = look.text, .textSize = 36});
    return clickable(node, std::move(onClick));
}

engine::Toggle& chip(engine::Node& parent, std::string name, const ChipLook& look) {
    engine::Node& node = group(parent, std::move(name), look.at, look.size, look.anchor);
    engine::Node& content = face(node, {.fill = palette::cream, .radius = 30, .lip = 8, .shine = false});
    // Made before the icon and text so that the lit colour lies beneath them. The inset of 8 set
    // below replaces the full stretch from fill() and leaves the face's outline visible around it.
    engine::Node& lit = group(content, "On");
    fill(lit);
    lit.get<engine::RectTransform>()->setStretched(engine::Edges::all(outline + 2));
    auto& glow = lit.add<engine::Image>(skin::plate(colorOf(look.tone), 24, 0));
    glow.type = engine::Image::Type::Sliced;
    glow.raycastTarget = false;
    const bool hasIcon = !look.icon.empty();
    if (hasIcon) icon(content, "Icon", {.at = {28, 0}, .glyph = look.icon, .size = 40, .anchor = anchor::left});
    // With an icon the text starts where the icon's box ends. On a chip 260 wide that box runs
    // from 28 to 80 (40 times 1.3), and the text, 160 wide and shifted by 30, runs from 80 to 240.
    label(content, "Text",
          {.at = {hasIcon ? 30.f : 0.f, 0},
           .size = {look.size.x - (hasIcon ? 100 : 30), look.size.y - 24},
           .text = look.text,
           .textSize = 32});
    auto& toggle = node.add<engine::Toggle>();
    toggle.graphic = lit;
    return toggle;
}

engine::Toggle& toggle(engine::Node& parent, std::string name, const ToggleLook& look,
                       std::function<void(bool)> changed) {
    engine::Node& row = group(parent, std::move(name), look.at, look.size, look.anchor);
    const Vec2 track{150, 84};
    label(row, "Text",
          {.at = {0, 0},
           .size = {look.size.x - track.x - 24, look.size.y},
           .text = look.text,
           .align = engine::Align::Start,
           .anchor = anchor::left});

    engine::Node& body = group(row, "Switch", {0, 0}, track, anchor::right);
    auto& trackImage = body.add<engine::Image>(skin::plate(palette::mist, track.y * 0.5f - outline, outline));
    trackImage.type = engine::Image::Type::Sliced;
    engine::Node& on = group(body, "On");
    fill(on);
    auto& onImage = on.add<engine::Image>(skin::plate(colorOf(look.tone), track.y * 0.5f - outline, outline));
    onImage.type = engine::Image::Type::Sliced;
    onImage.raycastTarget = false;

    // The knob is 68 units across in a track of 84, which leaves 8 above, below and at its resting
    // side. It starts at the left, matching a switch that is off.
    engine::Node& knob = group(body, "Knob", {8, 0}, {track.y - 16, track.y - 16}, anchor::left);
    auto& knobImage = knob.add<engine::Image>(skin::plate(palette::white, (track.y - 16) * 0.5f - 4, 4));
    knobImage.type = engine::Image::Type::Sliced;
    knobImage.raycastTarget = false;

    auto& toggle = row.add<engine::Toggle>();
    toggle.graphic = on;
    // The knob slides to the side that the switch is on.
    toggle.onValueChanged.add([knob = engine::Handle<engine::Node>(knob), track](bool isOn) {
        if (!knob) return;
        // Anchor and pivot change sides together, so the offset is measured from the new edge and
        // has to change sign: 8 from the left, -8 from the right.
        knob->get<engine::RectTransform>()->setAnchored(
            isOn ? anchor::right : anchor::left, {track.y - 16, track.y - 16}, isOn ? anchor::right : anchor::left);
        knob->setLocalPosition({isOn ? -8.f : 8.f, 0, 0});
    });
    if (changed) toggle.onValueChanged.add(std::move(changed));
    // The row catches the tap, so the whole line is the switch.
    auto& hit = row.add<engine::Image>();
    hit.color = engine::Color::clear();
    return toggle;
}

}  // namespace Rux2App::theme
