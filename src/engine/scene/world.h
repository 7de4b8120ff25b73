#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/scene.h"

namespace engine {

class Engine;
class Component;
class Node;

/// The engine's objects and their bookkeeping: which components run, which wait to start or come to life, and what
/// goes at the end of the frame. Scenes and nodes reach the engine through it.
class World {
public:
    explicit World(Engine& engine);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Engine& engine() const { return engine_; }
    Scenes& scenes() { return scenes_; }

    /// The frame's phases, in the engine's order.
    void runStarts();
    void runUpdates();
    void runAnimators();
    /// Destroys everything marked this frame, including what the destruction itself marks.
    void sweep();
    /// Destroys every object at once, running their last hooks; for shutting down.
    void clear();

private:
    friend class BuildScope;
    friend class Component;
    friend class Node;
    friend class Scene;
    friend class Scenes;

    /// Brings a component to life, or holds it back while a build is open.
    void introduce(Component& component);
    /// Brings the components of the subtree in line with their nodes' and their own flags.
    void refresh(Node& node);
    void refresh(Component& component);
    void markDestroyed(Node& node);
    void markDestroyed(Component& component);
    void retire(std::unique_ptr<Scene> scene);
    void endBuild();
    void destroyNow(Node& node);
    void lastRites(Component& component);

    Engine& engine_;
    std::vector<Component*> live_;
    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Component>> held_;
    std::vector<Handle<Node>> doomedNodes_;
    std::vector<Handle<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Scene>> retired_;
    int building_ = 0;
    bool compactLive_ = false;
    /// Last, so that the objects go while the lists they sit in still stand.
    Scenes scenes_;
};

}  // namespace engine
