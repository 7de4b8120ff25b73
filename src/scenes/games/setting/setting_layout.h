#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::Setting {

/// The scene label "Setting": the menu, the sound panel and the frames of the two web views, wired to one
/// `SettingMain` controller on the canvas.
void buildSettingScene(engine::Scene& scene);

}  // namespace Rux2App::Setting
