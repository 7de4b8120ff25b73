#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::Marriage {

/// Builds the wedding scene: the show with its six sets under its camera, the egg screen, the two white covers, and
/// the panels above all of them (the ready prompts, the toy's answer, Bluetooth off).
void buildMarriage(engine::Scene& scene);

}  // namespace Rux2App::Marriage
