#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "engine/scene/scene.h"
#include "frame/manager_object.h"
#include "tests/support/harness.h"

namespace Rux2App::testing {

/// The app opened on one of its developer scenes, with developer tools, on the headless host: no game server, the
/// packages read from the content built on this machine.
class DevToolsTest : public ::testing::Test {
protected:
    explicit DevToolsTest(const std::string& scene = "TestMain") : play({.width = 1820, .height = 1024}) {
        Lib::ManagerObject::clear();
        Lib::ServerSettings settings;
        settings.developerTools = true;
        startApp(play.engine(), settings, scene);
    }
    ~DevToolsTest() override { Lib::ManagerObject::clear(); }

    /// Steps until the services object has loaded everything.
    void waitForServices() {
        play.waitFor([] { return bool(Lib::ManagerObject::player) && Lib::ManagerObject::view; }, 600, "the services");
        play.step(120);
    }

    nuvlet::testing::Harness play;
};

}  // namespace Rux2App::testing
