#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::Profile::Town {

/// The overlay "Profile_town": another user's profile window over the town, and the proposal's panels.
void buildTownProfile(engine::Scene& scene);

}  // namespace Rux2App::Profile::Town
