#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::EarlyTown {

/// The first town's scripts on a small stage of their own: the test players' table, a party gate whose mask
/// shrinks, a camera that the pointer drags sideways, and a banner that opens. No service is needed.
void earlyTownLayout(engine::Scene& scene);

}  // namespace Rux2App::EarlyTown
