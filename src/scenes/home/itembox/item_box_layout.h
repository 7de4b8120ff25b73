#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::ItemBox {

/// The scene label "ItemBox": the menu, the present list, the points stepper, the confirmations and the sending
/// panels, wired to one `ItemBox` controller on the canvas.
void buildItemBoxScene(engine::Scene& scene);

}  // namespace Rux2App::ItemBox
