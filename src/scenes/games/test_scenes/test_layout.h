#pragma once

#include "engine/scene/scene.h"
#include "frame/startup/test_services_object.h"

namespace Rux2App::Test {

/// The preview scene: the fixture player's views, points, a reward and an item, with fields and buttons for
/// developers, on the test services object.
void testMainLayout(engine::Scene& scene, const Title::TestServices& services);
/// Two small scenes that only write what they find to the log.
void avatarTestLayout(engine::Scene& scene, const Title::TestServices& services);
void testBLayout(engine::Scene& scene, const Title::TestServices& services);
/// An event's character alone on the stage.
void townEventTestLayout(engine::Scene& scene, const Title::TestServices& services);

}  // namespace Rux2App::Test
