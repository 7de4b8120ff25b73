/*
 * Drives coroutines across frames: a started routine becomes a heap-held task that runs at once up
 * to its first wait, and is then polled by `run`. While a task is being resumed it stands in
 * `current`, which is how an awaiter deep in a nested routine finds the task to record its wait
 * in. A task leaves in two steps: its frame is destroyed when it finishes or is stopped, and its
 * entry is erased only once no `run` is under way.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {
namespace detail {

struct Task {
    Scheduler* scheduler;
    const Component* owner;
    Frame frame;
    /// The innermost routine of the chain, where the next resume goes.
    std::coroutine_handle<> resumeAt;
    Wait wait;
    std::shared_ptr<RoutineStatus> status;
    /// How deep the task is inside its own resumes; while above 0 it cannot be destroyed.
    int running = 0;
    bool stopRequested = false;
    bool ended = false;
};

namespace {

/// The task being resumed now; routines start one another, so this is saved and restored around each resume.
Task* current = nullptr;

// The handle is emptied before the frame goes, so a destructor that leads back here finds nothing
// left to destroy.
void destroyFrame(Task& task) {
    if (auto handle = std::exchange(task.frame.handle, {})) handle.destroy();
}

}  // namespace

void suspend(std::coroutine_handle<> at, Wait wait) {
    if (!current) {
        Log::error("a routine waited outside the scheduler; it will never resume");
        return;
    }
    if (current->stopRequested) return;
    current->resumeAt = at;
    current->wait = std::move(wait);
}

bool stopping() {
    return current && current->stopRequested;
}

}  // namespace detail

using detail::destroyFrame;
using detail::Task;

void RoutineHandle::stop() const {
    if (status_ && status_->task) status_->task->scheduler->stop(*status_->task);
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) stop(*tasks_[i]);
}

RoutineHandle Scheduler::start(Component& owner, detail::Frame frame) {
    auto status = std::make_shared<detail::RoutineStatus>();
    if (!frame.handle) {
        status->state = RoutineState::Stopped;
        return RoutineHandle(status);
    }
    auto task = std::make_unique<Task>(Task{this, &owner, frame, frame.handle, {}, status});
    status->task = task.get();
    Task& started = *task;
    tasks_.push_back(std::move(task));
    resume(started);
    return RoutineHandle(std::move(status));
}

void Scheduler::resume(Task& task) {
    Task* const outer = detail::current;
    detail::current = &task;
    ++task.running;
    // Returns when the chain waits or its outermost routine ends; a nested routine that finishes
    // passes straight on to its caller within this call.
    task.resumeAt.resume();
    --task.running;
    detail::current = outer;
    if (task.running > 0) return;
    if (task.frame.handle.done()) {
        finish(task);
    } else if (task.stopRequested) {
        task.ended = true;
        task.status->task = nullptr;
        destroyFrame(task);
    }
}

void Scheduler::finish(Task& task) {
    const bool failed = bool(task.frame.promise->exception);
    if (failed) {
        try {
            std::rethrow_exception(task.frame.promise->exception);
        } catch (...) {
            Log::fault("routine");
        }
    }
    task.ended = true;
    task.status->task = nullptr;
    // A routine that is stopped and then runs to its end without another wait still reads as
    // stopped, so those awaiting its handle are not resumed.
    task.status->state = failed || task.stopRequested ? RoutineState::Stopped : RoutineState::Finished;
    destroyFrame(task);
}

void Scheduler::stop(Task& task) {
    if (task.ended || task.stopRequested) return;
    task.stopRequested = true;
    task.status->state = RoutineState::Stopped;
    if (task.running > 0) return;  // destroyed when it next waits, once its resume has returned
    task.ended = true;
    task.status->task = nullptr;
    destroyFrame(task);
}

void Scheduler::stopAll(const Component& owner) {
    for (std::size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i]->owner == &owner) stop(*tasks_[i]);
}

void Scheduler::run() {
    ++running_;
    // Routines started during this pass have already run to their first wait, so they are first
    // polled in the next one.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task& task = *tasks_[i];
        // A doomed owner's routines wait for the end of the frame, which stops them.
        if (task.ended || task.running > 0 || task.owner->destroying()) continue;
        bool ready = false;
        switch (task.wait.kind) {
            // Awaiting `frames(2)` on frame 10 stores 12: frame 11 passes it over and 12 resumes
            // it.
            case detail::Wait::Kind::Frame: ready = Time::frame() >= task.wait.frame; break;
            case detail::Wait::Kind::Realtime: ready = Time::realtime() >= task.wait.realtime; break;
            // A waiter later in the list than the routine it awaits goes on in the same pass; an
            // earlier one goes on in the next.
            case detail::Wait::Kind::Routine:
                ready = task.wait.routine && task.wait.routine->state == RoutineState::Finished;
                break;
            case detail::Wait::Kind::Condition: try { ready = task.wait.condition();
                } catch (...) {
                    Log::fault("routine condition");
                    stop(task);
                }
                break;
        }
        // The condition may have thrown or stopped its own routine, and then there is no frame
        // left to resume.
        if (ready && !task.ended) resume(task);
    }
    --running_;
    collect();
}

void Scheduler::collect() {
    if (running_ == 0) std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

int Scheduler::count() const {
    return int(std::ranges::count_if(tasks_, [](const auto& task) { return !task->ended; }));
}

}  // namespace engine
