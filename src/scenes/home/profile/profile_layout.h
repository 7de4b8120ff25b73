#pragma once

#include "engine/scene/scene.h"
#include "frame/view/ui/ui_window.h"

namespace Rux2App::Profile {

/// The scene "Profile": the player's own profile window over a room.
void buildProfile(engine::Scene& scene);

/// The set-up window with its avatar and birthplace pickers.
UI::WindowTemplate profileSetupTemplate();

}  // namespace Rux2App::Profile
