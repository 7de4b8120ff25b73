#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace Rux2App::Town {

class TownMain;
class TownEventHandler;

/// The scene "Town": the street in the world, its people, the camera, and the buttons and windows over them.
void townLayout(engine::Scene& scene);
/// The town's windows, each hidden until the town opens it.
void buildTownWindows(engine::Node& canvas, TownMain& main, TownEventHandler& bus);

}  // namespace Rux2App::Town
