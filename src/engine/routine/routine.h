#pragma once

#include <algorithm>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/clock.h"

/// Routines: coroutines that wait and resume across frames, each owned by the component that started it.
///
///     Routine<> Door::open() {
///         BusyFlag busy(this);             // cleared however the routine ends
///         co_await seconds(0.5f);
///         int answer = co_await ask(1);    // a nested Routine<int>
///     }
///     startRoutine(open());                // runs up to its first wait before it returns
///
/// Take parameters by value: a routine outlives the call that made it. Stopping a routine destroys it where it waits,
/// together with the routines it waits on, so that destructors run. An exception that escapes ends the routine and is
/// reported to the log; nested routines pass it up to their caller first.
namespace engine {

/// How a started routine stands.
enum class RoutineState { Running, Finished, Stopped };

namespace detail {

struct Task;

struct RoutineStatus {
    RoutineState state = RoutineState::Running;
    /// The running task; null once it has ended.
    Task* task = nullptr;
};

/// What a suspended routine waits for. The scheduler polls it once a frame, after the updates.
struct Wait {
    enum class Kind { Frame, Realtime, Condition, Routine };

    Kind kind = Kind::Frame;
    /// Resume on this frame or later.
    std::int64_t frame = 0;
    double realtime = 0;
    std::function<bool()> condition;
    std::shared_ptr<const RoutineStatus> routine;
};

/// Records where the routine running now resumes and on what. When it is being stopped the wait is ignored: the
/// routine stays suspended until the scheduler destroys it.
void suspend(std::coroutine_handle<> at, Wait wait);
/// Whether the routine running now has been asked to stop.
bool stopping();

struct PromiseBase {
    std::coroutine_handle<> caller;
    std::exception_ptr exception;

    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return next; }
            void await_resume() noexcept {}
            std::coroutine_handle<> next;
        };
        return Final{caller ? caller : std::noop_coroutine()};
    }
    void unhandled_exception() { exception = std::current_exception(); }
};

template <class T>
struct Result {
    std::optional<T> value;
    template <class U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
};
template <>
struct Result<void> {
    void return_void() {}
};

/// A routine taken out of its `Routine` object, for the scheduler to own.
struct Frame {
    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
};

}  // namespace detail

/// A routine's body. It does nothing until a component starts it or another routine awaits it.
template <class T = void>
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase, detail::Result<T> {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Awaiting a routine runs it as part of the caller, and gives its result.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        if (detail::stopping()) return std::noop_coroutine();
        handle_.promise().caller = caller;
        return handle_;
    }
    T await_resume() {
        auto& promise = handle_.promise();
        if (promise.exception) std::rethrow_exception(promise.exception);
        if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
    }

    /// For the scheduler.
    detail::Frame release() && {
        auto handle = std::exchange(handle_, {});
        return {handle, handle ? &handle.promise() : nullptr};
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

/// What `Component::startRoutine` gives back: it tells how the routine stands, stops it, and can be awaited. Awaiting
/// a handle resumes when that routine finishes, and never if it is stopped or fails.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineStatus> status) : status_(std::move(status)) {}

    /// An empty handle reads as stopped.
    RoutineState state() const { return status_ ? status_->state : RoutineState::Stopped; }
    bool running() const { return state() == RoutineState::Running; }
    /// Stops the routine, even from inside it; it is destroyed at its next wait. Ignored once it has ended.
    void stop() const;

    bool await_ready() const noexcept { return state() == RoutineState::Finished; }
    void await_suspend(std::coroutine_handle<> at) const {
        detail::suspend(at, {.kind = detail::Wait::Kind::Routine, .routine = status_});
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<detail::RoutineStatus> status_;
};

/// Waits a number of updates; `frames(1)` resumes in the next frame.
inline auto frames(int count) {
    struct Awaiter {
        std::int64_t frame;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> at) const { detail::suspend(at, {.frame = frame}); }
        void await_resume() const noexcept {}
    };
    return Awaiter{Time::frame() + std::max(count, 1)};
}

/// Waits until the next frame.
inline auto nextFrame() {
    return frames(1);
}

/// Waits game time, counted in whole updates so that a wait lasts the same everywhere: at least one frame.
inline auto seconds(float duration) {
    return frames(int(std::ceil(duration * Time::framesPerSecond - 1e-3f)));
}

/// Waits real time, which runs on while the game's time stands still.
inline auto realSeconds(float duration) {
    struct Awaiter {
        double until;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> at) const {
            detail::suspend(at, {.kind = detail::Wait::Kind::Realtime, .realtime = until});
        }
        void await_resume() const noexcept {}
    };
    return Awaiter{Time::realtime() + duration};
}

/// Goes on at once when the condition holds, otherwise tests it once a frame.
inline auto until(std::function<bool()> condition) {
    struct Awaiter {
        std::function<bool()> condition;
        bool await_ready() const { return condition(); }
        void await_suspend(std::coroutine_handle<> at) {
            detail::suspend(at, {.kind = detail::Wait::Kind::Condition, .condition = std::move(condition)});
        }
        void await_resume() const noexcept {}
    };
    return Awaiter{std::move(condition)};
}

}  // namespace engine
