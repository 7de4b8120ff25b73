#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::Town {

/// The scene "GestGate": a gate on the meadow that opens on a new character, with "another", "take it" and the way
/// home.
void gestGateLayout(engine::Scene& scene);

}  // namespace Rux2App::Town
