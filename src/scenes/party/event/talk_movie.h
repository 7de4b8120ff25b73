#pragma once

#include "engine/anim/animator.h"
#include "engine/assets/package.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

/// The event party's talk movie: the host calls the guest on stage, the guest bounds in and greets everyone, the host
/// scolds the greeting for being short, and the two of them open the party together.
namespace Rux2App::MachiCon::movie {

/// The movie as `build` made it: its root, and the stage picture behind the figures.
struct Screen {
    engine::Node& movie;
    engine::Image& stage;
};
/// Builds the movie's screen under `parent`: its frame, the stage behind, the two figures and their lines. Hidden
/// until the party shows it.
Screen build(engine::Node& parent);
/// The movie's animation, with the poses from the event's `package` (none leaves the figures blank). It calls
/// "PrintEvent" at its beats and with "end" last.
engine::AnimatorControllerPtr animation(const engine::Package* package);
/// The stage picture behind the figures, from the package.
void dress(engine::Image& stage, const engine::Package* package);

}  // namespace Rux2App::MachiCon::movie
