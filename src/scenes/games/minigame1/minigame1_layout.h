#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::MiniGame1 {

/// The scene "Minigame1": the catch game's backdrop, its title, start, play, end, result and reward panels.
void minigame1Layout(engine::Scene& scene);

}  // namespace Rux2App::MiniGame1
