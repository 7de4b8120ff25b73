#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::Prototype {

/// The prototype party: the hall with its four tables and eight figures, the curtain, and the staging panels, wired
/// to `Macicon_controller`. It needs no service and takes no parameters.
void maciconLayout(engine::Scene& scene);

}  // namespace Rux2App::Prototype
