#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::ToyLink {

/// The toy-link scene "ToyLink": its views, its overlays and their buttons, wired to `ToyLinkMain`.
void toyLinkLayout(engine::Scene& scene);

}  // namespace Rux2App::ToyLink
