#pragma once

#include "engine/scene/scene.h"

namespace Rux2App::MachiCon {

/// The event party's scene: the ordinary party's hall, floor, curtain, panels and dialogs, with the event's host and
/// his line, the guest's heart and the talk movie, wired to the `MachiConEv99` controller.
void machiconEv99Layout(engine::Scene& scene);

}  // namespace Rux2App::MachiCon
