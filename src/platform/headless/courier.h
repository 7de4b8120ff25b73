#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace engine::headless {

/// How the headless ports hand their callbacks to the engine: queued, and run between frames, never inside the call
/// that caused them. Until an engine is attached nothing is delivered.
class Courier {
public:
    void attach(Engine* engine) { engine_ = engine; }
    void deliver(std::function<void()> callback) const;

private:
    Engine* engine_ = nullptr;
};

}  // namespace engine::headless
