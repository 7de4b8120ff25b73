#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::Discover {

/// The scene label "Discover": the search button, the two animations, the reward dialogs and the location messages,
/// wired to one `DiscoverMain` controller on the canvas.
void buildDiscoverScene(engine::Scene& scene);

}  // namespace Rux2App::Discover
