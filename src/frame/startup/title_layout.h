#pragma once

#include "engine/scene/scene.h"
#include "frame/register.h"

namespace Rux2App::Title {

/// The start-up scene "Title": the services object, then one canvas holding the numbered views over a meadow, and the
/// controller that runs the start-up.
void titleLayout(engine::Scene& scene, const Lib::ServerSettings& settings);

}  // namespace Rux2App::Title
