#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::PapaMama {

/// The scene label "PapaMama": the parents' menu window, and the settings window it opens, over a room.
void buildPapaMamaScene(engine::Scene& scene);

}  // namespace Rux2App::PapaMama
