#pragma once

#include "engine/draw/sprite.h"

namespace Rux2App::Home {

/// The player's house with a tree at each side, as one picture drawn in code; one unit a pixel, pivot at the centre.
engine::SpritePtr houseScenery();

}  // namespace Rux2App::Home
