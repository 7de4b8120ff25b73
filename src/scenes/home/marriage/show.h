#pragma once

#include <string>

#include "engine/anim/clip.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "frame/model/user.h"
#include "frame/view/chara/chara_behaviour.h"

/// What the wedding and the date share: the white veil between their sets, the sets themselves with their clips, and
/// the rule that picks a side's character.
namespace Rux2App::Marriage {

/// The show is laid out in these units and scaled up to the screen, so that a 4:3 screen still sees all of a set.
inline constexpr float kShowScale = 1.4f;
/// The side of a figure's square in the show's units; two part pictures of 44 pixels fill it crisply at 1.4.
inline constexpr float kFigure = 132;

/// The white veil between two sets: it rises to full white at 240 a second and sinks back at the same pace.
class WhiteVeil {
public:
    /// 0 clear to 255 white.
    float alpha = 0;

    /// One frame whiter; true once fully white.
    bool fadeOut();
    /// One frame clearer; true once clear.
    bool fadeIn();
    /// Shows the veil's whiteness on the cover, which goes out of the way while clear.
    void paint(engine::Node* cover) const;

    /// Whitens the cover a frame's share each frame until it is white, or clears it until it is clear.
    engine::Routine<> whiten(engine::Handle<engine::Node> cover);
    engine::Routine<> clear(engine::Handle<engine::Node> cover);
};

/// Where a set draws the couple: a slot for each figure, and the strip that carries them where they walk (empty where
/// they stay put).
struct Couple {
    engine::Handle<engine::Node> man, woman, strip;
};

/// Slides the strip sideways by `perFrame` units each sixtieth of a second for as long as `flag` holds.
engine::Routine<> slideStrip(engine::Handle<engine::Node> strip, float perFrame, const bool& flag);

/// Copies the view's figure into the slot while its set shows.
void copyFigure(const engine::Handle<engine::Node>& part, const engine::Handle<engine::Node>& slot,
                const engine::Handle<Lib::View::CharaBehaviour>& view);
/// Copies both figures into the set's couple while the set shows.
void copyCouple(const engine::Handle<engine::Node>& part, const Couple& couple,
                const engine::Handle<Lib::View::CharaBehaviour>& man,
                const engine::Handle<Lib::View::CharaBehaviour>& woman);

/// Whether the set's animation has played to its end.
bool partDone(const engine::Node& part);

/// The character a side brings: the twin for a non-zero index. A side without a twin brings its first character and
/// its index becomes 0, since a peer's message or a party's answer may name a twin that is not there.
Lib::Model::NuvCharaPtr takingPart(const Lib::Model::User& user, int& index);

/// An interface picture of the show, shipped as content/art/show/NAME.svg.
engine::Node& picture(engine::Node& parent, std::string name, const std::string& art, engine::Vec2 at,
                      engine::Vec2 size);

/// A set of the show: a hidden full-screen group.
engine::Node& set(engine::Node& show, std::string name);
/// Gives the set its animation, played once each time the set is shown.
void play(engine::Node& part, engine::AnimationClip clip);

/// A figure's place in a set: an empty object at `at` holding the interface picture that the character view is
/// copied into every frame.
engine::Node& figureSlot(engine::Node& parent, std::string name, engine::Vec2 at, float size = kFigure,
                         bool pet = false);

}  // namespace Rux2App::Marriage
