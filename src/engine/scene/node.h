#pragma once

#include <functional>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Engine;
class Scene;

using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An object in a scene: a name, a tag, a layer, an active flag, a 3D placement, ordered children and components.
/// Nodes are made by their parent (`addChild`) or by a scene (`Scene::create`), and owned by them.
class Node : public Trackable {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    /// The node's own flag.
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor too; only then do its components run.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Enables or disables the components below as their state changes; deactivating stops their routines.
    void setActive(bool active);

    // Placement relative to the parent. Rotation is a quaternion, or Euler angles in degrees applied z, x, then y.
    Vec3 localPosition() const { return position_; }
    void setLocalPosition(Vec3 position);
    Quat localRotation() const { return rotation_; }
    void setLocalRotation(Quat rotation);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 scale);

    // Placement in the world.
    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    /// The scale seen from the world, ignoring any skew that rotation under non-uniform scale makes.
    Vec3 worldScale() const;
    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    /// Null for a root.
    Node* parent() const;
    Scene& scene() const { return *scene_; }
    Engine& engine() const;
    int childCount() const { return int(children_.size()); }
    Node& child(int index) const { return *children_.at(std::size_t(index)); }
    /// Children in order, for iterating: `for (Node& child : node.children())`. Add or move no children of this node
    /// while iterating; destroying them is safe, since that waits for the end of the frame.
    auto children() const {
        struct Range {
            const std::vector<std::unique_ptr<Node>>& list;
            struct Iterator {
                std::vector<std::unique_ptr<Node>>::const_iterator at;
                Node& operator*() const { return **at; }
                Iterator& operator++() { return ++at, *this; }
                bool operator==(const Iterator&) const = default;
            };
            Iterator begin() const { return {list.begin()}; }
            Iterator end() const { return {list.end()}; }
        };
        return Range{children_};
    }
    /// The position among its siblings (or among its scene's roots).
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(1 << 30); }

    /// A new child at the end, active, at the origin.
    Node& addChild(std::string name);
    /// A new child built by `build` (a template), whose components come to life once it returns.
    Node& addChild(std::string name, const std::function<void(Node&)>& build);
    /// Moves the node under `parent`, or to the roots of its scene when null. With `keepWorld` it stays where it is in
    /// the world; otherwise it keeps its local placement and so moves with its new parent.
    void setParent(Node* parent, bool keepWorld = true);
    bool isChildOf(const Node& ancestor) const;

    /// Follows a path of child names joined by "/", reaching inactive children too; null when a name is missing.
    /// Names may hold blanks, brackets and any other character but "/".
    Node* find(std::string_view path) const;
    /// The first direct child of that name.
    Node* findChild(std::string_view name) const;
    /// Names from the root of its scene, joined by "/".
    std::string path() const;

    /// Adds a component. Outside a build it comes to life at once when the node is active.
    template <class T, class... Args>
        requires std::is_base_of_v<Component, T>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }
    /// The first component of the type (or implementing the interface), or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->destroying()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> found;
        for (const auto& component : components_)
            if (auto* one = dynamic_cast<T*>(component.get()); one && !component->destroying()) found.push_back(one);
        return found;
    }
    /// Searches this node, then its descendants depth first.
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(
            [&](const Node& node) {
                if (!found) found = node.get<T>();
                return !found;
            },
            includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        visit(
            [&](const Node& node) {
                for (T* one : node.getAll<T>()) found.push_back(one);
                return true;
            },
            includeInactive);
        return found;
    }
    /// Searches this node, then its ancestors.
    template <class T>
    T* getInParent() const {
        for (const Node* node = this; node; node = node->parent())
            if (T* found = node->get<T>()) return found;
        return nullptr;
    }
    int componentCount() const { return int(components_.size()); }

    /// Removes the node and everything below it at the end of the frame. Safe from the node's own callbacks; calling
    /// it twice is harmless.
    void destroy();
    /// Since `destroy`, on it or an ancestor.
    bool destroying() const;

    /// Calls `step` on this node and its descendants in depth-first order, skipping inactive ones unless asked,
    /// while it answers true.
    bool visit(const std::function<bool(const Node&)>& step, bool includeInactive = true) const;

private:
    friend class Scene;
    friend class World;

    Node(Scene& scene, Node* parent, std::string name);
    void attach(std::unique_ptr<Component> component);
    void dirty();
    void moveToScene(Scene& scene);
    std::vector<std::unique_ptr<Node>>& siblings() const;

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Vec3 position_{0, 0, 0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1, 1, 1};
    mutable Mat4 world_{1};
    mutable bool worldDirty_ = true;

    Scene* scene_;
    /// The scene's hidden holder for a root.
    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
