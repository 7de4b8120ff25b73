#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::PointShop {

/// The scene "PointShop": the event's stall with its grid of offers, the balance, the guide and the got-item panel.
void pointShopLayout(engine::Scene& scene);

}  // namespace Rux2App::PointShop
