#pragma once

#include <functional>
#include <string>

#include "engine/ports/painter.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "frame/view/mascot/pindl_behaviour.h"
#include "frame/view/theme/palette.h"

/// The theme kit: every screen is built from these few pieces, so that all of them share one look. Layouts place
/// pieces by `at`, the offset of the piece's anchor corner from the same corner of its parent (the centre by default),
/// in canvas units with y up; a canvas is 1024 units high.
///
///     Node& window = theme::dialog(canvas, "EventKakunin", {.size = {900, 520}, .title = "Friends"});
///     theme::button(window, "Button_yes", {.at = {200, -170}, .text = "Yes", .icon = "✔", .tone = Tone::Confirm},
///                   [&friends] { friends.ButtonYesClick(); });
namespace Rux2App::theme {

using engine::Vec2;

/// A button's colour says what it does.
enum class Tone { Pink, Sun, Mint, Sky, Lilac, Peach, Cream, Mist, Primary = Pink, Confirm = Mint, Cancel = Mist };

engine::Color colorOf(Tone tone);

/// Where a piece goes in its parent.
namespace anchor {
inline constexpr Vec2 centre{0.5f, 0.5f}, top{0.5f, 1}, bottom{0.5f, 0}, left{0, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 topLeft{0, 1}, topRight{1, 1}, bottomLeft{0, 0}, bottomRight{1, 0};
}  // namespace anchor

/// Text smaller than this is hard for a child to read.
inline constexpr float minimumTextSize = 28;
/// Buttons lower than this are hard for a child to hit.
inline constexpr float minimumButtonHeight = 88;

/// A root canvas for a scene's interface. Higher sort orders lie on top.
engine::Node& canvas(engine::Scene& scene, std::string name, int sortOrder = 0);

/// A root interface of its own under `parent`, such as the covers and dialogs on the services object, which outlive
/// every scene.
engine::Node& canvas(engine::Node& parent, std::string name, int sortOrder);

/// An empty interface object, for grouping.
engine::Node& group(engine::Node& parent, std::string name, Vec2 at = {0, 0}, Vec2 size = {0, 0},
                    Vec2 anchorAt = anchor::centre);

/// Stretches the object over its parent.
void fill(engine::Node& node);

enum class Scenery {
    /// Sky, clouds and green hills: the home, the title and most menus.
    Meadow,
    /// A rosy evening, for weddings and dates.
    Sunset,
    /// Striped wallpaper and a wooden floor, for rooms.
    Indoor,
    /// Deep blue with stars.
    Night,
};

/// A picture filling the whole screen behind everything else of the canvas.
engine::Node& backdrop(engine::Node& canvas, Scenery scenery);

/// The scenery again over everything drawn so far under `parent`, swallowing every tap: for a page that takes the
/// place of a menu, which then neither shows at the edges of a squarer or wider screen nor can be pressed.
engine::Node& cover(engine::Node& parent, Scenery scenery);

/// A full-screen veil that swallows every tap below it.
engine::Node& dimmer(engine::Node& parent, std::string name, float alpha = 0.38f);

struct PanelLook {
    Vec2 at{0, 0};
    Vec2 size{600, 400};
    Vec2 anchor = anchor::centre;
    Tone tone = Tone::Cream;
};
/// A rounded, outlined card resting on its lip. It catches taps, so nothing beneath it is pressed by mistake.
engine::Node& panel(engine::Node& parent, std::string name, const PanelLook& look);

struct DialogLook {
    Vec2 size{900, 520};
    /// Where the panel's centre sits. A pop-up over a card with a title of its own drops below that title, so that
    /// the two never stack.
    Vec2 at{0, 0};
    std::string title;
    Tone tone = Tone::Primary;
    /// Whether a veil darkens and shields what lies beneath.
    bool dim = true;
    /// How dark the veil is: a pop-up over a busy card darkens more, so that the card reads as set aside.
    float veil = 0.38f;
};
/// A panel in the middle of the screen with its title on a ribbon across the top; the panel is returned, so that its
/// content is placed from its centre.
engine::Node& dialog(engine::Node& parent, std::string name, const DialogLook& look);

struct RibbonLook {
    Vec2 at{0, 0};
    std::string text;
    std::string icon;
    Tone tone = Tone::Primary;
    /// Zero to fit the text.
    float width = 0;
    Vec2 anchor = anchor::centre;
};
/// A title on a glossy pill, as laid across the top edge of a dialog.
engine::Node& ribbon(engine::Node& parent, std::string name, const RibbonLook& look);

struct ButtonLook {
    Vec2 at{0, 0};
    Vec2 size{300, 100};
    std::string text;
    /// An emoji or symbol beside the text: the players are children, so every button has a picture.
    std::string icon;
    Tone tone = Tone::Primary;
    Vec2 anchor = anchor::centre;
    float textSize = 38;
};
/// A fat rounded button with a lip that sinks when pressed.
engine::Button& button(engine::Node& parent, std::string name, const ButtonLook& look, std::function<void()> onClick);

struct RoundLook {
    Vec2 at{0, 0};
    std::string icon;
    float size = 120;
    Tone tone = Tone::Cream;
    Vec2 anchor = anchor::centre;
};
/// A round button showing only its picture, such as the way home.
engine::Button& roundButton(engine::Node& parent, std::string name, const RoundLook& look,
                            std::function<void()> onClick);

struct TileLook {
    Vec2 at{0, 0};
    Vec2 size{360, 260};
    std::string text;
    std::string icon;
    Tone tone = Tone::Primary;
    Vec2 anchor = anchor::centre;
};
/// A big menu tile: a large picture with its name on a cream plate below.
engine::Button& tile(engine::Node& parent, std::string name, const TileLook& look, std::function<void()> onClick);

struct IconLook {
    Vec2 at{0, 0};
    std::string glyph;
    float size = 52;
    Vec2 anchor = anchor::centre;
};
/// A colour picture from the emoji font, such as the buttons carry.
engine::Text& icon(engine::Node& parent, std::string name, const IconLook& look);

struct PlateLook {
    Vec2 at{0, 0};
    Vec2 size{600, 120};
    Tone tone = Tone::Mist;
    Vec2 anchor = anchor::centre;
};
/// A flat outlined plate that sets a box of text apart, such as an address.
engine::Node& plate(engine::Node& parent, std::string name, const PlateLook& look);

struct MascotLook {
    Vec2 at{0, 0};
    /// The height it stands; its width follows.
    float height = 260;
    Vec2 anchor = anchor::centre;
};
/// The app's mascot, a round pink puff with a star on its sprout, standing on its shadow. It blinks while idle and
/// has a pose each for walking, jumping and guiding; the pose shown is its `PindlBehaviour`'s, idle at first.
Lib::View::PindlBehaviour& mascot(engine::Node& parent, std::string name, const MascotLook& look);

struct LabelLook {
    Vec2 at{0, 0};
    Vec2 size{600, 60};
    std::string text;
    float textSize = 36;
    engine::Color color = palette::ink;
    bool bold = true;
    engine::Align align = engine::Align::Centre;
    Vec2 anchor = anchor::centre;
    /// For texts that the app writes with colour tags; never for a user's own words.
    bool markup = false;
};
/// Text in plum ink, wrapped inside its box.
engine::Text& label(engine::Node& parent, std::string name, const LabelLook& look);

struct BadgeLook {
    Vec2 at{0, 0};
    Vec2 size{420, 96};
    std::string text;
    std::string icon;
    Vec2 anchor = anchor::centre;
    float textSize = 40;
};
/// A name or a count on a cream pill, such as the player's name on the home screen.
engine::Text& badge(engine::Node& parent, std::string name, const BadgeLook& look);

struct ToggleLook {
    Vec2 at{0, 0};
    std::string text;
    Tone tone = Tone::Confirm;
    Vec2 anchor = anchor::centre;
    /// The whole row, the switch at its right end.
    Vec2 size{560, 96};
};
/// A labelled switch; `changed` hears every change, also one made by the app.
engine::Toggle& toggle(engine::Node& parent, std::string name, const ToggleLook& look,
                       std::function<void(bool)> changed);

struct ChipLook {
    Vec2 at{0, 0};
    Vec2 size{260, 110};
    std::string text;
    std::string icon;
    /// The colour it lights up in while chosen.
    Tone tone = Tone::Primary;
    Vec2 anchor = anchor::centre;
};
/// One choice of a list of choices: a cream chip that lights up while it is on.
engine::Toggle& chip(engine::Node& parent, std::string name, const ChipLook& look);

struct FieldLook {
    Vec2 at{0, 0};
    Vec2 size{640, 100};
    std::string placeholder;
    int limit = 0;
    Vec2 anchor = anchor::centre;
    float textSize = 40;
};
/// A one-line text field on a white plate.
engine::InputField& field(engine::Node& parent, std::string name, const FieldLook& look);

struct ListLook {
    Vec2 at{0, 0};
    Vec2 size{800, 600};
    Vec2 anchor = anchor::centre;
    float spacing = 18;
};
/// A scrolling column; rows go into the node returned, each with its own height.
engine::Node& list(engine::Node& parent, std::string name, const ListLook& look);

struct EmptyLook {
    std::string text;
    std::string icon;
};
/// A note in the middle of a list made by `list` (the node it returned), shown only while the list holds no rows.
engine::Node& emptyNote(engine::Node& list, const EmptyLook& look);

}  // namespace Rux2App::theme
