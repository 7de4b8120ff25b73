#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::MiniGame2 {

/// The scene "Minigame2": the café, its two title panels, the guests' queue, the menu and the show around the play.
void minigame2Layout(engine::Scene& scene);

}  // namespace Rux2App::MiniGame2
