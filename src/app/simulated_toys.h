#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ports/native_plugin.h"

namespace Rux2App {

/// The radio plug-in of this computer: simulated toys kept as files in the data folder's "toys" folder, whose
/// messages reach the app between frames. The start-up hands it to the platform's plug-in slot.
std::unique_ptr<engine::NativePlugin> simulatedToys(engine::Engine& engine, const std::string& dataDir);

}  // namespace Rux2App
