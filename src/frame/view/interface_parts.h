#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/view/theme/palette.h"
#include "frame/view/theme/skin.h"

/// The few interface pieces the app frame's own screens are made of, in the look of the theme: glossy raised faces,
/// cream plates, plum ink. Each returns the node it made, so that a layout reads top to bottom like the screen.
namespace Rux2App::Lib::View::parts {

/// A rectangle of `size` centred at `at` from its parent's centre.
engine::Node& box(engine::Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size);
/// A rectangle over the whole of its parent.
engine::Node& cover(engine::Node& parent, std::string name);
/// A root interface that lies over every scene, stacked by `sortOrder`.
void overlay(engine::Node& node, int sortOrder);
engine::Image& picture(engine::Node& node, engine::SpritePtr sprite, engine::Color tint = engine::Color::white());

struct Words {
    float size = 34;
    bool bold = true;
    engine::Color color = theme::palette::ink;
    engine::Align align = engine::Align::Centre;
};
engine::Text& words(engine::Node& node, std::string text, const Words& look = {});
/// A colour picture from the emoji font, as the buttons and the panels carry.
engine::Text& icon(engine::Node& parent, std::string name, std::string glyph, engine::Vec2 at, float size);

/// A cream panel on its lip.
engine::Node& panel(engine::Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size);
/// A pill with a title, laid over the top edge of a panel.
engine::Node& ribbon(engine::Node& panel, std::string title);

struct ButtonLook {
    engine::Vec2 at{0, 0};
    engine::Vec2 size{300, 100};
    std::string text;
    /// The picture beside the text.
    std::string glyph;
    engine::Color tone = theme::palette::mint;
};
/// A fat raised button whose face sinks onto its lip while pressed.
engine::Button& button(engine::Node& parent, std::string name, const ButtonLook& look, std::function<void()> onClick);

}  // namespace Rux2App::Lib::View::parts
