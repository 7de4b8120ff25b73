/*
 * Keeps a tree of nodes in which a parent owns its children, and works out where each stands in
 * the world. Position, rotation and scale are stored relative to the parent; the world matrix is
 * cached and rebuilt on demand after a setter marks the node and its descendants dirty. A scene's
 * root is itself a node, but `parent` does not show it. Changes of activity, parent and components
 * are reported to the world.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kDegrees = 180 / kPi;

// Brings an angle into 0 to 360, with 360 itself left out: -90 becomes 270. A turn a hair below
// zero would come out at about 360, and is read as 0.
float normalisedDegrees(float radians) {
    float degrees = std::fmod(radians * kDegrees, 360.f);
    if (degrees < 0) degrees += 360;
    return degrees >= 359.9999f ? 0 : degrees;
}

struct Placement {
    Vec3 position, scale;
    Quat rotation;
};

/// Splits a map into move, turn and scale; a mirrored one is read as mirrored in x.
Placement decompose(const Mat4& m) {
    Vec3 x(m[0]), y(m[1]), z(m[2]);
    Vec3 scale{glm::length(x), glm::length(y), glm::length(z)};
    // Scaling by (1, -2, 3) gives lengths (1, 2, 3) and a negative product, so it is read as (-1,
    // 2, 3) with a half turn about z, which makes the same map.
    if (glm::dot(glm::cross(x, y), z) < 0) scale.x = -scale.x;
    const auto unit = [](Vec3 v, float length) { return length == 0 ? Vec3(0) : v / length; };
    glm::mat3 turn(unit(x, scale.x), unit(y, scale.y), unit(z, scale.z));
    // A flattened axis has no direction, so the turn cannot be recovered and is given up.
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) turn = glm::mat3(1);
    return {Vec3(m[3]), scale, glm::normalize(glm::quat_cast(turn))};
}

}  // namespace

Node::Node(Scene& scene, Node* parent, std::string name) : name_(std::move(name)), scene_(&scene), parent_(parent) {
    if (parent) activeInHierarchy_ = parent->activeInHierarchy_;
}

Node::~Node() = default;

Engine& Node::engine() const {
    return scene_->engine();
}

Node* Node::parent() const {
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void Node::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    scene_->world().refresh(*this);
}

// The early return relies on `localToWorld` updating the parents before the node itself, so that
// reading a child's matrix does not leave it clean below a dirty parent.
void Node::dirty() {
    if (worldDirty_) return;  // its descendants are dirty already
    worldDirty_ = true;
    for (const auto& child : children_) child->dirty();
}

void Node::setLocalPosition(Vec3 position) {
    position_ = position;
    // Cleared first, or `dirty` would return at once on a node already marked.
    worldDirty_ = false;
    dirty();
}
void Node::setLocalRotation(Quat rotation) {
    rotation_ = rotation;
    worldDirty_ = false;
    dirty();
}
void Node::setLocalScale(Vec3 scale) {
    scale_ = scale;
    worldDirty_ = false;
    dirty();
}

Vec3 Node::localEulerAngles() const {
    // The angles of a turn made as y * x * z, read back from its matrix.
    const glm::mat3 m = glm::mat3_cast(rotation_);
    const auto at = [&](int row, int column) { return m[column][row]; };
    // Rounding can push the sine just past 1, where `asin` gives no number. Its result spans -90
    // to 90 degrees, so (120, 0, 0) reads back as the equal turn (60, 180, 180).
    const float sx = std::clamp(-at(1, 2), -1.f, 1.f);
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // With x at a quarter turn, y and z turn about the same line and only their combination is
        // known; y takes it all. Set to (90, 30, 10), it reads back as about (90, 20, 0).
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    return {normalisedDegrees(x), normalisedDegrees(y), normalisedDegrees(z)};
}

void Node::setLocalEulerAngles(Vec3 degrees) {
    const Vec3 r = degrees / kDegrees;
    setLocalRotation(glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
                     glm::angleAxis(r.z, Vec3(0, 0, 1)));
}

const Mat4& Node::localToWorld() const {
    if (worldDirty_) {
        Mat4 local = glm::translate(Mat4(1), position_) * glm::mat4_cast(rotation_);
        local = glm::scale(local, scale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Mat4 Node::worldToLocal() const {
    return glm::inverse(localToWorld());
}
Vec3 Node::transformPoint(Vec3 local) const {
    return Vec3(localToWorld() * glm::vec4(local, 1));
}
Vec3 Node::inverseTransformPoint(Vec3 world) const {
    return Vec3(worldToLocal() * glm::vec4(world, 1));
}
Vec3 Node::position() const {
    return Vec3(localToWorld()[3]);
}

void Node::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

Quat Node::rotation() const {
    // Multiplied up from the rotations alone, so a zero or mirrored scale above does not disturb
    // it.
    return parent_ ? parent_->rotation() * rotation_ : rotation_;
}

void Node::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

Vec3 Node::worldScale() const {
    return parent_ ? parent_->worldScale() * scale_ : scale_;
}

std::vector<std::unique_ptr<Node>>& Node::siblings() const {
    // Needs a parent, so the scene's root cannot use this or the index methods.
    return parent_->children_;
}

int Node::siblingIndex() const {
    const auto& list = siblings();
    return int(std::ranges::find_if(list, [&](const auto& one) { return one.get() == this; }) - list.begin());
}

void Node::setSiblingIndex(int index) {
    auto& list = siblings();
    const int from = siblingIndex();
    const int to = std::clamp(index, 0, int(list.size()) - 1);
    auto moving = std::move(list[std::size_t(from)]);
    list.erase(list.begin() + from);
    // The index counts after the removal, so it is the final place: in A B C D, moving A to 2
    // gives B C A D.
    list.insert(list.begin() + to, std::move(moving));
}

Node& Node::addChild(std::string name) {
    children_.push_back(std::unique_ptr<Node>(new Node(*scene_, this, std::move(name))));
    Node& child = *children_.back();
    child.destroying_ = destroying_;
    return child;
}

Node& Node::addChild(std::string name, const std::function<void(Node&)>& build) {
    BuildScope scope(scene_->world());
    Node& child = addChild(std::move(name));
    build(child);
    return child;
}

bool Node::isChildOf(const Node& ancestor) const {
    for (const Node* node = parent_; node; node = node->parent_)
        if (node == &ancestor) return true;
    return false;
}

void Node::setParent(Node* parent, bool keepWorld) {
    Node& holder = parent ? *parent : *scene_->root_;
    if (&holder == parent_) return;
    if (parent == this || (parent && parent->isChildOf(*this))) {
        Log::warning("\"{}\" cannot move below itself", path());
        return;
    }
    // Copied before the move, since both the cached matrix and `siblings` depend on the old
    // parent.
    const Mat4 world = localToWorld();
    auto& from = siblings();
    auto self = std::move(*std::ranges::find_if(from, [&](const auto& one) { return one.get() == this; }));
    std::erase(from, nullptr);
    holder.children_.push_back(std::move(self));
    parent_ = &holder;
    if (holder.scene_ != scene_) moveToScene(*holder.scene_);
    if (keepWorld) {
        // With an unturned, unscaled holder at x = 10 and the node at world x = 3, the new local x
        // is -7.
        const Placement placement = decompose(holder.worldToLocal() * world);
        position_ = placement.position;
        rotation_ = placement.rotation;
        scale_ = placement.scale;
    }
    worldDirty_ = false;
    dirty();
    scene_->world().refresh(*this);
}

void Node::moveToScene(Scene& scene) {
    scene_ = &scene;
    for (const auto& child : children_) child->moveToScene(scene);
}

Node* Node::findChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

Node* Node::find(std::string_view path) const {
    const Node* node = this;
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // Empty names are skipped, so "/a//b" finds the same node as "a/b", and an empty path
        // gives this node.
        if (!name.empty()) node = node->findChild(name);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

std::string Node::path() const {
    std::string path = name_;
    for (const Node* node = parent(); node; node = node->parent()) path = node->name_ + "/" + path;
    return path;
}

void Node::attach(std::unique_ptr<Component> component) {
    component->node_ = this;
    component->destroying_ = destroying_;
    Component& added = *component;
    components_.push_back(std::move(component));
    scene_->world().introduce(added);
}

void Node::destroy() {
    if (destroying_) return;
    scene_->world().markDestroyed(*this);
}

bool Node::destroying() const {
    return destroying_;
}

bool Node::visit(const std::function<bool(const Node&)>& step, bool includeInactive) const {
    // An inactive branch is passed over without ending the walk; only a false from `step` ends it,
    // for the siblings and parents too.
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!step(*this)) return false;
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->visit(step, includeInactive)) return false;
    return true;
}

}  // namespace engine
