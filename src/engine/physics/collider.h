#pragma once

#include <optional>

#include "engine/draw/projection.h"
#include "engine/scene/component.h"

namespace engine {

/// A box around its centre in the world, upright.
struct Bounds {
    Vec3 min{0, 0, 0}, max{0, 0, 0};

    Vec3 centre() const { return (min + max) * 0.5f; }
    /// The point of the box nearest to `point`; the point itself when it lies inside.
    Vec3 closestPoint(Vec3 point) const;
    bool overlaps(const Bounds& other) const;
};

/// A shape on its node's layer that ray casts hit and triggers sense. Colliders turn with nothing: rotation is
/// ignored, and the node's scale stretches them.
class Collider : public Component {
public:
    /// Tells the components beside it what stays inside it (see `TriggerListener`); rays still meet it.
    bool isTrigger = false;
    /// Offset of the shape from the node, in local units.
    Vec3 center{0, 0, 0};

    /// The upright box around the shape, in the world.
    virtual Bounds bounds() const = 0;
    /// How far along the ray it is first met, if within `maxDistance`.
    virtual std::optional<float> raycast(const Ray& ray, float maxDistance) const = 0;
    /// Whether the two shapes touch.
    virtual bool overlaps(const Collider& other) const;
    /// The point of the bounds nearest to `point`.
    Vec3 closestPointOnBounds(Vec3 point) const { return bounds().closestPoint(point); }

protected:
    void onEnable() override;
    void onDisable() override;
    /// A trigger tells the components of its node about each collider inside it, once a frame.
    void update() override;
};

/// A box of `size` local units.
class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

    Bounds bounds() const override;
    std::optional<float> raycast(const Ray& ray, float maxDistance) const override;
};

/// A ball of `radius` local units, scaled by the node's largest scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Vec3 worldCentre() const;
    float worldRadius() const;
    Bounds bounds() const override;
    std::optional<float> raycast(const Ray& ray, float maxDistance) const override;
    bool overlaps(const Collider& other) const override;
};

/// Implemented by components beside a trigger collider to hear what stays inside it.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    /// Once a frame for each other collider that touches the trigger.
    virtual void onTriggerStay(Collider& trigger, Collider& other) = 0;
};

class Engine;

/// What a ray met first.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0, 0, 0};
    float distance = 0;
};

namespace Physics {

/// The nearest collider on one of the layers in `layerMask` that the ray meets within `maxDistance`.
std::optional<RaycastHit> raycast(Engine& engine, const Ray& ray, float maxDistance, std::uint32_t layerMask = ~0u);

}  // namespace Physics
}  // namespace engine
