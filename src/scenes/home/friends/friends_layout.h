#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::Friends {

/// The scene label "Friends": the menu, the three notebooks, the search panel and the two message panels, wired to
/// one `Friends` controller on the canvas.
void buildFriendsScene(engine::Scene& scene);

}  // namespace Rux2App::Friends
