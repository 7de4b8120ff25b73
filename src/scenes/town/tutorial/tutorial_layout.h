#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::TownEvent {

/// The scenes "TownEvent_tutorial1" to "TownEvent_tutorial3": a card of pages over the town with the guide beside
/// its balloon, the illustration, and the buttons to turn the pages and to close.
void tutorial1Layout(engine::Scene& scene);
void tutorial2Layout(engine::Scene& scene);
void tutorial3Layout(engine::Scene& scene);

}  // namespace Rux2App::TownEvent
