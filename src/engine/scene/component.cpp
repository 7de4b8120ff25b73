/*
 * Ties a component to its world and the scheduler: changes of its state are passed to the world
 * through its node, and its routines are started and stopped with the component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

Component::~Component() {
    // Normally the world has run the last rites already; this covers objects deleted with their node wholesale.
    if (!node_) return;
    World& world = node_->scene().world();
    if (slot_ >= 0) {
        // Blanked, not erased, so that the other components' slots still match their places.
        world.live_[std::size_t(slot_)] = nullptr;
        world.compactLive_ = true;
    }
    // Each task keeps a pointer to its owner, which `run` reads, so none may outlast it.
    if (hasRoutines_) world.engine().scheduler().stopAll(*this);
}

Engine& Component::engine() const {
    return node_->engine();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    node_->scene().world().refresh(*this);
}

void Component::destroy() {
    if (destroying_) return;
    destroying_ = true;
    node_->scene().world().markDestroyed(*this);
}

RoutineHandle Component::start(detail::Frame frame) {
    if (!node_ || !node_->activeInHierarchy() || destroying_) {
        Log::warning("a routine cannot start on the inactive object \"{}\"", node_ ? node_->path() : "");
        // The frame was already released from its `Routine`, so nothing else would free it.
        if (frame.handle) frame.handle.destroy();
        return {};
    }
    hasRoutines_ = true;
    return engine().scheduler().start(*this, frame);
}

void Component::stopAllRoutines() {
    if (hasRoutines_) engine().scheduler().stopAll(*this);
}

}  // namespace engine
