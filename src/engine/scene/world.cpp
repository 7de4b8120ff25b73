/*
 * Decides when component hooks run and when objects are freed. Components enter through introduce,
 * and refresh compares what their flags ask for with whether they are live, calling the hooks for
 * the difference. The live list feeds the per-frame passes, which skip a component until runStarts
 * has started it. Destruction only marks and queues; sweep runs the last hooks and frees the
 * objects. Hooks may change these lists during a walk, which shapes the loops.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/routine/scheduler.h"

namespace engine {
namespace {

/// A hook that throws is reported, and the frame goes on.
template <class Hook>
void guarded(const char* where, Hook&& hook) {
    try {
        hook();
    } catch (...) {
        Log::fault(where);
    }
}

}  // namespace

World::World(Engine& engine) : engine_(engine), scenes_(*this) {}

World::~World() {
    clear();
}

void World::introduce(Component& component) {
    if (building_ > 0) {
        component.held_ = true;
        held_.emplace_back(component);
    } else {
        refresh(component);
    }
}

void World::endBuild() {
    // Hooks may build again; what they add waits for the next round of this loop rather than a nested one.
    ++building_;
    while (!held_.empty()) {
        const auto round = std::move(held_);
        held_.clear();
        // Clears the flag on the whole round before any hook runs, so that a hook enabling another
        // component of the round is not ignored by refresh.
        for (const Handle<Component>& handle : round)
            if (Component* component = handle.get()) component->held_ = false;
        for (const Handle<Component>& handle : round)
            if (Component* component = handle.get()) refresh(*component);
    }
    --building_;
}

void World::refresh(Node& node) {
    node.activeInHierarchy_ = node.activeSelf_ && (!node.parent_ || node.parent_->activeInHierarchy_);
    // Indexed rather than iterated, as a hook may add components or children and make the vector
    // reallocate.
    for (std::size_t i = 0; i < node.components_.size(); ++i) refresh(*node.components_[i]);
    for (std::size_t i = 0; i < node.children_.size(); ++i) refresh(*node.children_[i]);
}

void World::refresh(Component& component) {
    if (component.held_) return;
    const Node& node = *component.node_;
    const bool nodeAlive = node.activeInHierarchy_ && !component.destroying_;
    if (nodeAlive && !component.awoken_) {
        component.awoken_ = true;
        guarded("awake", [&] { component.awake(); });
    }
    // Read afresh, since awake may have disabled the component, switched off its node or destroyed
    // it.
    const bool wanted = nodeAlive && component.enabled_ && node.activeInHierarchy_ && !component.destroying_;
    if (wanted == component.live_) return;
    // Set before the hooks, so that a refresh made from inside one sees the new state and does not
    // repeat it.
    component.live_ = wanted;
    if (wanted) {
        component.slot_ = int(live_.size());
        live_.push_back(&component);
        if (!component.started_) starting_.emplace_back(component);
        guarded("onEnable", [&] { component.onEnable(); });
    } else {
        // Emptied, not erased, so that passes under way and other slots keep their indices:
        // turning off B in A, B, C leaves A, null, C until sweep packs the list and C's slot goes
        // from 2 to 1.
        live_[std::size_t(component.slot_)] = nullptr;
        component.slot_ = -1;
        compactLive_ = true;
        // Routines belong to the object being there, not to the component's own switch.
        if (!node.activeInHierarchy_ || component.destroying_) component.stopAllRoutines();
        guarded("onDisable", [&] { component.onDisable(); });
    }
}

void World::runStarts() {
    // The size is read again each turn, so a component first enabled by a start hook starts in the
    // same pass. Entries no longer live are dropped; enabling queues them again.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].get();
        if (!component || !component->live_ || component->started_ || component->destroying_) continue;
        component->started_ = true;
        guarded("start", [&] { component->start(); });
    }
    starting_.clear();
}

void World::runUpdates() {
    // Fixed up front: components that go live during the pass wait for the next one.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = live_[i];
        if (component && component->started_ && !component->destroying_)
            guarded("update", [&] { component->update(); });
    }
}

void World::runAnimators() {
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = live_[i];
        if (component && component->started_ && !component->destroying_)
            guarded("animate", [&] { component->animate(); });
    }
}

void World::markDestroyed(Node& node) {
    node.visit([](const Node& each) {
        auto& one = const_cast<Node&>(each);
        one.destroying_ = true;
        for (const auto& component : one.components_) component->destroying_ = true;
        return true;
    });
    doomedNodes_.emplace_back(node);
}

void World::markDestroyed(Component& component) {
    doomedComponents_.emplace_back(component);
}

void World::retire(std::unique_ptr<Scene> scene) {
    retired_.push_back(std::move(scene));
}

void World::lastRites(Component& component) {
    component.destroying_ = true;
    refresh(component);
    // Refresh stops routines only when a live component goes off; one that was already disabled
    // may still have some.
    component.stopAllRoutines();
    if (component.awoken_) {
        component.awoken_ = false;
        guarded("onDestroy", [&] { component.onDestroy(); });
    }
}

void World::destroyNow(Node& node) {
    // The last hooks run across the whole subtree before the node is taken out, so they can still
    // reach their relatives.
    node.visit([&](const Node& each) {
        auto& one = const_cast<Node&>(each);
        for (std::size_t i = 0; i < one.components_.size(); ++i) lastRites(*one.components_[i]);
        return true;
    });
    auto& siblings = node.parent_->children_;
    const auto found = std::ranges::find_if(siblings, [&](const auto& one) { return one.get() == &node; });
    if (found == siblings.end()) return;
    const std::unique_ptr<Node> doomed = std::move(*found);
    siblings.erase(found);
}

void World::sweep() {
    const auto doomRetired = [&] {
        for (const auto& scene : retired_)
            for (Node& root : scene->roots()) root.destroy();
    };
    doomRetired();
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        // Taken into locals, so that what hooks mark meanwhile lands in the members and gets
        // another round.
        const auto components = std::move(doomedComponents_);
        const auto nodes = std::move(doomedNodes_);
        doomedComponents_.clear();
        doomedNodes_.clear();
        for (const Handle<Component>& handle : components) {
            Component* component = handle.get();
            if (!component) continue;
            lastRites(*component);
            auto& list = component->node_->components_;
            const auto found = std::ranges::find_if(list, [&](const auto& one) { return one.get() == component; });
            if (found != list.end()) {
                const std::unique_ptr<Component> doomed = std::move(*found);
                list.erase(found);
            }
        }
        for (const Handle<Node>& handle : nodes)
            if (Node* node = handle.get()) destroyNow(*node);
        // Catches roots that hooks created in a retired scene, which would otherwise keep it from
        // being dropped.
        doomRetired();
    }
    std::erase_if(retired_, [](const auto& scene) { return scene->rootCount() == 0; });
    if (compactLive_) {
        std::erase(live_, nullptr);
        for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->slot_ = int(i);
        compactLive_ = false;
    }
}

void World::clear() {
    const auto doomAll = [&](Scene& scene) {
        for (Node& root : scene.roots()) root.destroy();
    };
    // Counting down removes the last scene each time, so the remaining indices hold.
    for (int i = scenes_.count() - 1; i >= 0; --i) scenes_.unload(scenes_.at(i));
    doomAll(scenes_.persistent());
    sweep();
    retired_.clear();
}

}  // namespace engine
