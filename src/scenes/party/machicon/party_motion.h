#pragma once

#include "engine/anim/animator.h"

/// The animations of the party's panels. Each panel's animator starts over whenever the panel is shown again, so
/// that a banner or window used in both rounds plays its entrance both times.
namespace Rux2App::MachiCon::motion {

/// The countdown board: a gentle bob, then, on "title", a pop and a shrink away.
engine::AnimatorControllerPtr title();
/// The round banner: it pops in, stamps its number on "phase", and leaves on "phaseend".
engine::AnimatorControllerPtr phase();
/// The consultation window "Window": it drops in with a bounce, and on "waite" flies up out of sight.
engine::AnimatorControllerPtr soudan();
/// A rival's interruption: the burst "Panel (1)" unfolds (the picture stays hidden while its x scale is 1.68),
/// holds, and folds away.
engine::AnimatorControllerPtr waitStop();

}  // namespace Rux2App::MachiCon::motion
