#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::Profile {

/// The overlay "Profile_exchange": the two users' characters meet on a meadow while the profile is saved.
void buildProfileExchange(engine::Scene& scene);

}  // namespace Rux2App::Profile
