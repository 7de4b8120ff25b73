#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "frame/manager_object.h"
#include "standin/toy/toy_radio.h"
#include "tests/support/harness.h"
#include "toy/link/ble_read_child.h"
#include "toy/link/toy_link.h"

namespace Rux2App::testing {

/// A folder of its own for one test, removed afterwards.
struct ScratchFolder {
    std::string path = [] {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        auto folder =
            std::filesystem::temp_directory_path() / (std::string("nuvlet-toy-") + std::to_string(::getpid()) + "-" +
                                                      test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder.string();
    }();
    ~ScratchFolder() { std::filesystem::remove_all(path); }
};

/// The simulated toys wired into a headless engine's plug-in slot: calls reach the radio, and its messages come back
/// between frames.
struct PluggedRadio {
    PluggedRadio(engine::headless::HeadlessHost& host, std::string folder)
        : radio(std::move(folder), [](std::function<void()> message) { message(); }) {
        radio.setListener([&host](const engine::NativePlugin::Message& message) { host.plugin().send(message); });
        host.plugin().fill([this](const std::string& method, const std::vector<std::string>& arguments) {
            return radio.call(method, arguments);
        });
    }
    standin::toy::ToyRadio radio;
};

/// A component whose routines the test starts.
class Runner final : public engine::Component {};

using Lib::Net::LinkAnswer;

/// Awaits a toy operation and keeps its answer.
inline engine::Routine<> keep(engine::Routine<LinkAnswer> operation, std::shared_ptr<std::optional<LinkAnswer>> into) {
    *into = co_await std::move(operation);
}

/// The toy link alone, on a services object, against the simulated toys.
class RadioTest : public ::testing::Test {
protected:
    RadioTest() {
        Lib::ManagerObject::clear();
        play.engine().scenes().define("Services", [this](engine::Scene& scene) {
            scene.create("Register", [this](engine::Node& services) {
                link = &Lib::BLE::buildToyLink(services);
                runner = &services.add<Runner>();
            });
        });
        play.engine().scenes().load("Services");
        play.step();
    }
    ~RadioTest() override { Lib::ManagerObject::clear(); }

    standin::toy::ToyRadio& radio() { return plugged.radio; }
    standin::toy::SimulatedToy& toy(int index) { return radio().toys().at(std::size_t(index)); }

    /// Starts an operation of the link; its answer comes later.
    std::shared_ptr<std::optional<LinkAnswer>> start(engine::Routine<LinkAnswer> operation) {
        auto answer = std::make_shared<std::optional<LinkAnswer>>();
        runner->startRoutine(keep(std::move(operation), answer));
        return answer;
    }
    /// Runs an operation of the link until it answers; nothing when it never does.
    std::optional<LinkAnswer> run(engine::Routine<LinkAnswer> operation, int maxFrames = 60 * 120) {
        auto answer = start(std::move(operation));
        play.host().stepUntil([&] { return answer->has_value(); }, maxFrames);
        play.step(2);
        return *answer;
    }
    std::optional<LinkAnswer> visit(const std::string& address, int maxFrames = 60 * 120) {
        return run(link->visit(address), maxFrames);
    }
    /// The transfer running now, if any.
    Lib::BLE::BLEReadChild* transfer() {
        engine::Node* node = link->transfer();
        return node ? node->get<Lib::BLE::BLEReadChild>() : nullptr;
    }

    ScratchFolder folder;
    nuvlet::testing::Harness play{{.dataDir = folder.path}};
    PluggedRadio plugged{play.host(), folder.path + "/toys"};
    Lib::BLE::BLEManager* link = nullptr;
    Runner* runner = nullptr;
};

}  // namespace Rux2App::testing
