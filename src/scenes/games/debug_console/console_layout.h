#pragma once

#include "engine/core/handle.h"
#include "engine/scene/scene.h"

namespace Rux2App::Title {

/// Builds the app's status object as a root of `scene`, carrying the debug console: a button in the corner of every
/// screen that opens the console's window. Only the first one lives; it is kept out of every scene.
engine::Node& buildStatusObject(engine::Scene& scene);
/// Names the object whose transport the console's "api" command sends through.
void setConsoleTransport(engine::Node& status, engine::Handle<engine::Node> transport);

}  // namespace Rux2App::Title
