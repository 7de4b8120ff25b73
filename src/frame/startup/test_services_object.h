#pragma once

#include "engine/scene/scene.h"
#include "frame/startup/test_register.h"

namespace Rux2App::Title {

/// What a test scene carries in place of the start-up scene's services object.
struct TestServices {
    /// The debug console's button over every screen.
    bool console = false;
};

/// Builds the test services object as a root of `scene`: `TestRegister`, the real view and sound services, the
/// offline connector reading its packages from the built content on this machine, the test transport and, when
/// asked, the debug console. The test scene sets the register's `receiver` before the build ends.
Lib::TestRegister& buildTestServicesObject(engine::Scene& scene, const TestServices& options);

}  // namespace Rux2App::Title
