#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/node.h"

namespace engine {

class Engine;
class World;

/// A loaded screen: a named set of root objects. Scenes are drawn bottom up by `depth`.
class Scene : public Trackable {
public:
    Scene(World& world, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() override;

    const std::string& name() const { return name_; }
    Engine& engine() const;
    World& world() const { return world_; }
    /// Where the scene stands among the others when they are composited, higher on top.
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    /// False once unloaded; its objects go at the end of the frame.
    bool loaded() const { return loaded_; }

    /// A new root object, active, at the origin.
    Node& create(std::string name);
    /// A new root built by `build` (a template), whose components come to life once it returns.
    Node& create(std::string name, const std::function<void(Node&)>& build);
    int rootCount() const { return root_->childCount(); }
    Node& root(int index) const { return root_->child(index); }
    auto roots() const { return root_->children(); }
    /// A path whose first name is a root's, reaching inactive objects too.
    Node* find(std::string_view path) const;

private:
    friend class Node;
    friend class Scenes;
    friend class World;

    World& world_;
    std::string name_;
    float depth_ = 0;
    bool loaded_ = true;
    /// Holds the roots as its children; never seen from outside.
    std::unique_ptr<Node> root_;
};

/// Holds back the `awake` and `onEnable` of every component added while it lives, until it ends, so that a template
/// or a scene's builder can wire its objects together before any of them runs.
class BuildScope {
public:
    explicit BuildScope(World& world);
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();

private:
    World& world_;
};

/// The scenes the app knows by label and the ones loaded now.
class Scenes {
public:
    using Builder = std::function<void(Scene&)>;
    enum class Mode { Single, Additive };

    explicit Scenes(World& world);
    ~Scenes();

    /// Makes a label loadable; a later definition replaces an earlier one.
    void define(std::string name, Builder builder);
    bool defined(std::string_view name) const;

    /// Builds the scene now; its components come to life when the builder returns. `Single` unloads every other
    /// scene (not the persistent objects) and makes this one active. Null, with an error in the log, for an unknown
    /// label.
    Scene* load(std::string_view name, Mode mode = Mode::Single);
    /// Takes the scene out at once; its objects are destroyed at the end of the frame. When it was the active scene,
    /// the first loaded one becomes active.
    void unload(Scene& scene);
    /// The first loaded scene of that name.
    Scene* find(std::string_view name) const;
    /// The loaded scenes in load order, without the persistent one.
    int count() const { return int(loaded_.size()); }
    Scene& at(int index) const { return *loaded_.at(std::size_t(index)); }
    Scene* active() const { return active_.get(); }
    void setActive(Scene& scene) { active_ = &scene; }

    /// Moves a root object out of its scene into the persistent one, which no load or unload touches.
    void keep(Node& root);
    Scene& persistent() const { return *persistent_; }

    /// Finds a path across the persistent scene, then the loaded ones in order.
    Node* findObject(std::string_view path) const;
    /// Active objects with the tag, in the same order.
    Node* findWithTag(std::string_view tag) const;
    std::vector<Node*> findAllWithTag(std::string_view tag) const;

    /// Asks whatever caches assets to drop the ones nothing else holds.
    void releaseUnusedAssets() { releasingAssets.raise(); }
    /// Raised by `releaseUnusedAssets`; the asset caches listen.
    Event<> releasingAssets;

private:
    World& world_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    Handle<Scene> active_;
};

}  // namespace engine
