#pragma once

#include <functional>

#include "app/options.h"

namespace engine {
class DesktopHost;
}

namespace Rux2App {

/// Builds the app's first scene in the host's engine, and plugs in what the app brings of its own.
using FirstScene = std::function<void(engine::DesktopHost& host, const AppOptions& options)>;

/// The app's start-up registers its first scene here before the window opens. With none, the window opens on an
/// empty engine.
void registerFirstScene(FirstScene scene);
const FirstScene& firstScene();

}  // namespace Rux2App
