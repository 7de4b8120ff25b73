#pragma once

#include <string>

#include "engine/scene/node.h"
#include "frame/register.h"

namespace Rux2App::Title {

/// Builds the services object under `services`: the registry's `Register`, the view service with its covers, panel
/// and dialogs, the live connector on its signed transport and package cache, and the sound service. The start-up
/// scene makes one each time it loads; only the first survives (`Register` destroys the later ones), and it is kept
/// out of every scene so that it outlives them all. The character and colour tables are static and need no place.
void buildServicesObject(engine::Node& services, const Lib::ServerSettings& settings);

}  // namespace Rux2App::Title
