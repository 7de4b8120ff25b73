#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"

namespace Rux2App::Lib::View {

/// What `IViewer::add` hands back, to wait on: `co_await overlay` goes on once the overlay is over, and tells whether
/// it closed itself (raised its removal with its own label) rather than being dropped, never shown or taken down with
/// its scene. It never keeps a routine waiting for an overlay that can no longer close. An empty one is over already.
///
///     if (co_await ManagerObject::view->add("Achieve_Clear", {earned, depth})) showNext();
class Overlay {
public:
    /// Shared between the view service, which settles it, and whoever waits.
    struct State {
        std::string label;
        /// Its scene, once loaded; the overlay is over when the scene goes.
        engine::Handle<engine::Scene> scene;
        bool loaded = false;
        bool closed = false;
        bool settled = false;

        bool over() const { return settled || closed || (loaded && !(scene && scene->loaded())); }
    };

    Overlay() = default;
    explicit Overlay(std::shared_ptr<const State> state) : state_(std::move(state)) {}

    bool over() const { return !state_ || state_->over(); }
    bool closed() const { return state_ && state_->closed; }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<const State> state;
            decltype(engine::until({})) wait;
            bool await_ready() { return wait.await_ready(); }
            void await_suspend(std::coroutine_handle<> at) { wait.await_suspend(at); }
            bool await_resume() const { return state && state->closed; }
        };
        return Awaiter{state_, engine::until([state = state_] { return !state || state->over(); })};
    }

private:
    std::shared_ptr<const State> state_;
};

}  // namespace Rux2App::Lib::View
