#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::Propose {

/// Builds the proposal overlay: its camera, the sky with two clouds, the stage with the two figures, their balloons,
/// the back button and the two hearts, and the broken heart of a refusal.
void buildPropose(engine::Scene& scene);

}  // namespace Rux2App::Propose
