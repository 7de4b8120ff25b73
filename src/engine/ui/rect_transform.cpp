/*
 * Expresses a rectangle's corners through two stored values, the pivot's offset in the node's
 * local x and y and sizeDelta. Each corner setter changes both so that the opposite corner stays
 * still, which lets setStretched call them one after the other.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/node.h"

namespace engine {

Vec2 RectTransform::offset() const {
    return Vec2(node().localPosition());
}

void RectTransform::setOffset(Vec2 offset) {
    const Vec3 position = node().localPosition();
    node().setLocalPosition({offset.x, offset.y, position.z});
}

void RectTransform::setAnchored(Vec2 anchor, Vec2 size, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    pivot = pivotAt;
}

void RectTransform::setStretched(const Edges& inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    setOffsetMin({inset.left, inset.bottom});
    setOffsetMax({-inset.right, -inset.top});
}

Vec2 RectTransform::offsetMin() const {
    return offset() - sizeDelta * pivot;
}
Vec2 RectTransform::offsetMax() const {
    return offset() + sizeDelta * (1.f - pivot);
}

void RectTransform::setOffsetMin(Vec2 wanted) {
    const Vec2 change = wanted - offsetMin();
    // The pivot moves by the share that keeps the upper right corner in place: width 100, pivot
    // 0.5 and a change of 20 give width 80 and a pivot 10 further right.
    sizeDelta -= change;
    setOffset(offset() + change * (1.f - pivot));
}

void RectTransform::setOffsetMax(Vec2 wanted) {
    const Vec2 change = wanted - offsetMax();
    sizeDelta += change;
    setOffset(offset() + change * pivot);
}

geometry::Placement RectTransform::place(const Rect& parent) const {
    return geometry::place(parent, anchorMin, anchorMax, pivot, offset(), sizeDelta);
}

}  // namespace engine
