#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_host.h"

namespace engine::testing {

/// The engine's own tests draw nothing, so a painter that measures text roughly is enough.
class NullPainter final : public Painter {
public:
    void paint(const DrawList&) override {}
    Vec2 measure(const TextBlock& block) const override { return {block.style.size, block.style.size}; }
    bool canShow(const std::string&) const override { return true; }
};

/// Lines of a story told by the components under test, in the order things happened.
using Story = std::vector<std::string>;

/// A headless engine with one loaded scene, and the log's faults collected.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine.scenes().define("Test", [](Scene&) {});
        scene = engine.scenes().load("Test");
    }

    /// Before the host, so that the last hooks at shutdown can still tell it.
    Story story;
    /// Lines at `Fault` level, which are exceptions that escaped.
    std::vector<std::string> faults;
    Log::Tap tap{[this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Fault) faults.emplace_back(line);
    }};
    headless::HeadlessHost host{std::make_unique<NullPainter>()};
    Engine& engine = host.engine();
    Scene* scene = nullptr;
};

}  // namespace engine::testing
