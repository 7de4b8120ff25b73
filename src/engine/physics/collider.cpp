/*
 * Keeps a list of enabled colliders and answers two questions from it: what a ray meets first, and
 * which colliders touch a trigger. Shapes are worked out from their nodes at each query, so
 * nothing is cached between frames. Boxes are tested by their upright bounds and spheres by
 * distance. The first trigger updated in a frame senses for all triggers of its engine.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// The live colliders, for ray casts and triggers.
std::vector<Collider*>& colliders() {
    // The pointers don't own anything; onEnable adds each one and onDisable must take it out
    // before the collider goes away.
    static std::vector<Collider*> all;
    return all;
}

Vec3 absolute(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

/// Where the ray enters the box, by the slabs between its faces.
std::optional<float> rayBox(const Ray& ray, const Bounds& box, float maxDistance) {
    // Starting at 0 means that a ray that begins inside the box meets it at distance 0, and that
    // boxes behind the origin are missed.
    float near = 0, far = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], direction = ray.direction[axis];
        // A ray parallel to this pair of faces can't be divided by its direction; it either lies
        // between them all along or misses.
        if (direction == 0) {
            if (origin < box.min[axis] || origin > box.max[axis]) return std::nullopt;
            continue;
        }
        float enter = (box.min[axis] - origin) / direction, leave = (box.max[axis] - origin) / direction;
        // Going backwards along an axis meets the far face first: from 6 with direction -1, a box
        // from 2 to 4 gives 4 and 2, swapped to 2 and 4.
        if (enter > leave) std::swap(enter, leave);
        near = std::max(near, enter);
        far = std::min(far, leave);
        if (near > far) return std::nullopt;
    }
    return near;
}

}  // namespace

Vec3 Bounds::closestPoint(Vec3 point) const {
    return glm::clamp(point, min, max);
}

// Faces that just meet count as overlapping: 0 to 1 and 1 to 2 touch.
bool Bounds::overlaps(const Bounds& other) const {
    for (int axis = 0; axis < 3; ++axis)
        if (max[axis] < other.min[axis] || other.max[axis] < min[axis]) return false;
    return true;
}

bool Collider::overlaps(const Collider& other) const {
    // A sphere has the finer test, so the question is handed to it. Its override doesn't call back
    // here, so this can't loop.
    if (const auto* ball = dynamic_cast<const SphereCollider*>(&other)) return ball->overlaps(*this);
    return bounds().overlaps(other.bounds());
}

void Collider::onEnable() {
    colliders().push_back(this);
}

void Collider::onDisable() {
    std::erase(colliders(), this);
}

namespace {

/// One frame's pass of every trigger of the engine: each live collider's bounds are reckoned once, then each trigger
/// hears, in the colliders' order, of every other one that touches it. What touches is settled before anyone hears,
/// so that a listener may switch colliders on or off; one switched off meanwhile is not heard of.
void senseTriggers(Engine& engine) {
    struct Entry {
        Collider* collider;
        Bounds box;
        bool ball;
    };
    std::vector<Entry> entries;
    for (Collider* collider : colliders())
        if (&collider->engine() == &engine && collider->live())
            entries.push_back({collider, collider->bounds(), dynamic_cast<SphereCollider*>(collider) != nullptr});
    std::vector<std::pair<Collider*, Collider*>> touching;
    for (const Entry& trigger : entries) {
        if (!trigger.collider->isTrigger) continue;
        for (const Entry& other : entries) {
            // The cheap box test comes first. Two triggers that touch are recorded twice, once
            // from each side, so both hear of it.
            if (&other == &trigger || !trigger.box.overlaps(other.box)) continue;
            // Balls are rounder than their boxes.
            if ((trigger.ball || other.ball) && !trigger.collider->overlaps(*other.collider)) continue;
            touching.emplace_back(trigger.collider, other.collider);
        }
    }
    for (const auto& [trigger, other] : touching) {
        if (!trigger->live() || !other->live()) continue;
        for (TriggerListener* listener : trigger->node().getAll<TriggerListener>())
            listener->onTriggerStay(*trigger, *other);
    }
}

}  // namespace

void Collider::update() {
    if (!isTrigger) return;
    // The first trigger to update in a frame runs the pass for all of them.
    static std::pair<const Engine*, std::int64_t> sensed{nullptr, -1};
    const std::pair<const Engine*, std::int64_t> now{&engine(), Time::frame()};
    if (sensed == now) return;
    // Marked before the pass runs, so a listener that throws doesn't make the next trigger repeat
    // the pass in the same frame.
    sensed = now;
    senseTriggers(engine());
}

Bounds BoxCollider::bounds() const {
    // A negative scale would swap min and max, hence the absolute value: size 2 with scale -3
    // gives a half-width of 3.
    const Vec3 middle = node().transformPoint(center), half = absolute(size * node().worldScale()) * 0.5f;
    return {middle - half, middle + half};
}

std::optional<float> BoxCollider::raycast(const Ray& ray, float maxDistance) const {
    return rayBox(ray, bounds(), maxDistance);
}

Vec3 SphereCollider::worldCentre() const {
    return node().transformPoint(center);
}

float SphereCollider::worldRadius() const {
    const Vec3 scale = absolute(node().worldScale());
    // The shape stays a sphere under uneven scale: radius 0.5 with scale (1, -4, 2) gives 2.
    return radius * std::max({scale.x, scale.y, scale.z});
}

Bounds SphereCollider::bounds() const {
    const Vec3 middle = worldCentre(), half(worldRadius());
    return {middle - half, middle + half};
}

std::optional<float> SphereCollider::raycast(const Ray& ray, float maxDistance) const {
    const Vec3 toCentre = worldCentre() - ray.origin;
    // The direction must have unit length, or this dot product is not a distance along the ray.
    const float along = glm::dot(toCentre, ray.direction), r = worldRadius();
    const float apart = glm::dot(toCentre, toCentre) - along * along;
    if (apart > r * r) return std::nullopt;
    // The ray passes the centre at a squared distance of apart, and half is the length from that
    // nearest point to the surface. With along 10, apart 9 and radius 5, half is 4 and the hit is
    // at 6.
    const float half = std::sqrt(r * r - apart);
    // From inside the sphere the near crossing lies behind the origin, so the far one is returned,
    // unlike a box, which gives 0. If that is negative too, the whole sphere is behind.
    const float distance = along - half >= 0 ? along - half : along + half;
    if (distance < 0 || distance > maxDistance) return std::nullopt;
    return distance;
}

bool SphereCollider::overlaps(const Collider& other) const {
    const Vec3 centre = worldCentre();
    const float r = worldRadius();
    if (const auto* ball = dynamic_cast<const SphereCollider*>(&other)) {
        const float reach = r + ball->worldRadius();
        const Vec3 apart = ball->worldCentre() - centre;
        // Comparing squares saves a root; spheres that just touch count.
        return glm::dot(apart, apart) <= reach * reach;
    }
    // Measures to the nearest point of the other's box. A sphere of radius 1 at the origin misses
    // a box whose nearest corner is (0.8, 0.8, 0), as 1.28 exceeds 1, though their bounds overlap.
    const Vec3 apart = other.bounds().closestPoint(centre) - centre;
    return glm::dot(apart, apart) <= r * r;
}

namespace Physics {

std::optional<RaycastHit> raycast(Engine& engine, const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : colliders()) {
        const int layer = collider->node().layer();
        // The range check must come before the shift, which is undefined for negative counts or
        // for 32 and up. A mask of 4 admits layer 2 alone.
        if (&collider->engine() != &engine || layer < 0 || layer >= 32 || !(layerMask >> layer & 1u)) continue;
        // The best distance so far becomes the new limit, so farther colliders drop out early. On
        // a tie the one enabled earlier stays, because the comparison below is strict.
        const auto distance = collider->raycast(ray, nearest ? nearest->distance : maxDistance);
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = RaycastHit{collider, ray.at(*distance), *distance};
    }
    return nearest;
}

}  // namespace Physics
}  // namespace engine
