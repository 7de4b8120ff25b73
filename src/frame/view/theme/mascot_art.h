#pragma once

#include <vector>

#include "frame/view/theme/flipbook.h"

/// The mascot's pixel art, drawn in code: a round pink puff with little ears, a belly, rosy cheeks and a star on its
/// sprout. Every picture is the same size, so that the poses can swap in place.
namespace Rux2App::theme::mascot_art {

enum class Pose { Idle, Walk, Jump, Guide };

/// The picture's size in pixels: room for the puff and for its highest jump.
inline constexpr int width = 32, height = 48;
/// Where the puff's feet stand, in pixels from the bottom.
inline constexpr int ground = 1;

/// The pose's pages, made once and shared by every mascot.
const std::vector<FlipFrame>& frames(Pose pose);

}  // namespace Rux2App::theme::mascot_art
