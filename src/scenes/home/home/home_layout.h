#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::Home {

/// The scene "Home": the house in the meadow with the player's characters before it, the menu tiles on the right, the
/// round buttons for news, board and settings along the top, and the messaging-service notice.
void homeLayout(engine::Scene& scene);

}  // namespace Rux2App::Home
