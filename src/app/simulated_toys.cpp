/*
 * Builds the simulated toy radio and routes its messages through the engine's queue.
 */
#include "app/simulated_toys.h"

#include "standin/toy/toy_radio.h"

namespace Rux2App {

std::unique_ptr<engine::NativePlugin> simulatedToys(engine::Engine& engine, const std::string& dataDir) {
    // The callback holds a reference to the engine, so the engine must outlive the plug-in.
    return std::make_unique<standin::toy::ToyRadio>(
        dataDir.empty() ? std::string() : dataDir + "/toys",
        [&engine](std::function<void()> message) { engine.post(std::move(message)); });
}

}  // namespace Rux2App
