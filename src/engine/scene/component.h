#pragma once

#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {

class Engine;
class Node;

/// Behaviour attached to a node. The engine calls the hooks in this order within a frame: messages from outside,
/// `start` (once, before the first update), `update`, then the routines, then `animate`, then destruction. `awake` and
/// `onEnable` run together, right after the tree that holds the component is built (or the node first activated),
/// so that a layout's wiring is already in place.
class Component : public Trackable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Node& node() const { return *node_; }
    Engine& engine() const;

    /// The component's own switch; it works only while its node is active in the hierarchy.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy, and not being destroyed.
    bool live() const { return live_; }

    /// Takes effect at the end of the frame; no hook runs after this frame's `onDestroy`.
    void destroy();
    bool destroying() const { return destroying_; }

    /// Runs the routine up to its first wait, then once a frame after the updates. A node that is not active in the
    /// hierarchy starts nothing: the routine is dropped with a warning.
    template <class T>
    RoutineHandle startRoutine(Routine<T> routine) {
        return start(std::move(routine).release());
    }
    /// Stops one of this component's routines; the same as `handle.stop()`.
    void stopRoutine(const RoutineHandle& handle) { handle.stop(); }
    /// Stops every routine this component started, even from inside one of them; others' routines go on.
    void stopAllRoutines();

protected:
    /// Once, when the component first comes to life.
    virtual void awake() {}
    /// Each time it becomes enabled and active.
    virtual void onEnable() {}
    /// Each time it stops being so, including before its destruction.
    virtual void onDisable() {}
    /// Once, before its first update.
    virtual void start() {}
    /// Each frame while enabled and active.
    virtual void update() {}
    /// Each frame after the routines; where animators move what the updates and routines decided.
    virtual void animate() {}
    /// Once, when it is destroyed, if it ever came to life.
    virtual void onDestroy() {}

private:
    friend class Node;
    friend class World;

    RoutineHandle start(detail::Frame frame);

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroying_ = false;
    /// Added inside a build that has not ended yet.
    bool held_ = false;
    bool hasRoutines_ = false;
    /// Where it stands in the world's list of live components; -1 when not there.
    int slot_ = -1;
};

}  // namespace engine
