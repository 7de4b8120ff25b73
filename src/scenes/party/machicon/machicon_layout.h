#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::MachiCon {

/// The party scene: the hall and its floor, the curtain with the countdown, banners and the host, the host's line,
/// the consultation window, the confession panels and the dialogs, wired to the `MachiCon` controller.
void machiconLayout(engine::Scene& scene);

}  // namespace Rux2App::MachiCon
