#pragma once

#include <array>

#include "engine/draw/sprite.h"

namespace Rux2App::theme::digit_art {

/// Chunky pixel digits, sun yellow in a plum rim, for counts that a child reads at a glance. Index = digit; made once.
const std::array<engine::SpritePtr, 10>& digits();

}  // namespace Rux2App::theme::digit_art
