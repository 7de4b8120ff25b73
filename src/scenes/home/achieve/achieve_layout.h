#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::Achieve {

/// The scene "Achieves": the list of every achievement on its own meadow, closing back to Home.
void achievesLayout(engine::Scene& scene);
/// The overlay "Achieve2": the same list over another scene.
void achieve2Layout(engine::Scene& scene);
/// The overlay "Achieve_Clear": the achievements just earned, one dialog each.
void achieveClearLayout(engine::Scene& scene);

}  // namespace Rux2App::Achieve
