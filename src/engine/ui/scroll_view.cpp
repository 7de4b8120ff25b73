/*
 * Maps a normalised position to the offset of a content rectangle. Drags and wheel notches go
 * through moveBy, which divides by the overflow of the last layOut and changes only the position;
 * the content itself moves at the next layOut.
 */
#include "engine/ui/scroll_view.h"

#include <glm/common.hpp>

#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ScrollView::setNormalizedPosition(Vec2 position) {
    position = glm::clamp(position, Vec2(0, 0), Vec2(1, 1));
    if (position == position_) return;
    position_ = position;
    onValueChanged.raise(position_);
}

void ScrollView::layOut(const Rect& view) {
    RectTransform* shown = content.get();
    if (!shown) return;
    shown->anchorMin = shown->anchorMax = {0, 1};
    shown->pivot = {0, 1};
    // The fit comes first because the overflow is taken from the size it sets.
    if (auto* group = shown->node().get<LayoutGroup>(); group && group->live()) group->fit(view.size());
    overflow_ = glm::max(shown->sizeDelta - view.size(), Vec2(0, 0));
    const Vec3 at = shown->node().localPosition();
    // Position 1 shows the top unshifted. Content 500 high in a view of 200 overflows by 300, so
    // position 0.25 lifts it by 225.
    shown->node().setLocalPosition({-overflow_.x * position_.x, overflow_.y * (1 - position_.y), at.z});
}

void ScrollView::moveBy(Vec2 units) {
    Vec2 position = position_;
    // An axis that fits has no overflow to divide by, and stays put.
    if (horizontal && overflow_.x > 0) position.x -= units.x / overflow_.x;
    if (vertical && overflow_.y > 0) position.y -= units.y / overflow_.y;
    setNormalizedPosition(position);
}

void ScrollView::drag(const PointerEvent& event) {
    const RectTransform* own = node().get<RectTransform>();
    if (!own || own->toScreen().determinant() == 0) return;
    // The content follows the finger: dragging it up shows what lies below.
    moveBy(own->toScreen().inverse().direction(event.delta));
}

void ScrollView::scroll(float notches) {
    moveBy({0, -notches * wheelStep});
}

}  // namespace engine
