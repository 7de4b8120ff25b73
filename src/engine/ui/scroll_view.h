#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class RectTransform;

/// Shows a part of a larger content rectangle inside its own, moved by dragging and by the wheel. The content is laid
/// out from the top left of the view; the normalised position runs from 0 (bottom, left) to 1 (top, right).
class ScrollView : public Component, public PointerHandler {
public:
    Handle<RectTransform> content;
    bool horizontal = false, vertical = true;
    /// Canvas units a wheel notch moves.
    float wheelStep = 60;
    Event<Vec2> onValueChanged;

    Vec2 normalizedPosition() const { return position_; }
    /// Clamped to 0..1; raises `onValueChanged` on a change.
    void setNormalizedPosition(Vec2 position);
    float verticalNormalizedPosition() const { return position_.y; }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({position_.x, y}); }
    /// How far the content reaches past the view, in canvas units; 0 where it fits.
    Vec2 overflow() const { return overflow_; }

    bool handlesDrag() const override { return true; }
    void beginDrag(const PointerEvent&) override {}
    void drag(const PointerEvent& event) override;
    bool handlesScroll() const override { return vertical || horizontal; }
    void scroll(float notches) override;

    /// For the layout pass: places the content inside the view's rectangle.
    void layOut(const Rect& view);

private:
    /// Moves the content by canvas units.
    void moveBy(Vec2 units);

    Vec2 position_{0, 1};
    Vec2 overflow_{0, 0};
};

}  // namespace engine
