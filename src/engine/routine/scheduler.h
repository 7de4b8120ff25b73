#pragma once

#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

class Component;

/// Owns every running routine and resumes the ones whose waits are over, once a frame.
class Scheduler {
public:
    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Runs the routine up to its first wait and keeps it for `owner`.
    RoutineHandle start(Component& owner, detail::Frame frame);
    /// Resumes each routine whose wait is over, in the order they were started.
    void run();
    /// Stops the owner's routines; those running now are destroyed at their next wait.
    void stopAll(const Component& owner);
    void stop(detail::Task& task);
    /// How many routines are running, for tests and the debug view.
    int count() const;

private:
    void resume(detail::Task& task);
    void finish(detail::Task& task);
    void collect();

    std::vector<std::unique_ptr<detail::Task>> tasks_;
    int running_ = 0;
};

}  // namespace engine
