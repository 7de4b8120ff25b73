#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "frame/manager_object.h"
#include "platform/headless/headless_host.h"

namespace Rux2App::testing {

/// The connector draws nothing, so a painter that measures text roughly is enough.
class NullPainter final : public engine::Painter {
public:
    void paint(const engine::DrawList&) override {}
    engine::Vec2 measure(const engine::TextBlock& block) const override { return {block.style.size, block.style.size}; }
    bool canShow(const std::string&) const override { return true; }
};

/// A component whose routines the test writes.
class Runner : public engine::Component {};

/// A headless engine with one scene, the log's warnings and faults collected, and a clean registry.
class NetTest : public ::testing::Test {
protected:
    NetTest() = default;
    ~NetTest() override { Lib::ManagerObject::clear(); }

    /// Runs frames until the condition holds; fails the test after `seconds` of game time.
    void stepUntil(const std::function<bool()>& condition, float seconds = 30) {
        ASSERT_TRUE(host.stepUntil(condition, int(seconds * 60))) << "timed out";
    }

    std::vector<std::string> warnings, faults;
    engine::Log::Tap tap{[this](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Warning) warnings.emplace_back(line);
        if (level == engine::Log::Level::Fault) faults.emplace_back(line);
    }};
    engine::headless::HeadlessHost host{std::make_unique<NullPainter>()};
    engine::Engine& engine = host.engine();
    engine::Scene* scene = [this] {
        Lib::ManagerObject::clear();
        engine.scenes().define("Test", [](engine::Scene&) {});
        return engine.scenes().load("Test");
    }();
    Runner& runner = scene->create("Runner").add<Runner>();
};

}  // namespace Rux2App::testing
