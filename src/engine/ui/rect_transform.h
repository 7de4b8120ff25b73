#pragma once

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace engine {

/// An interface object's rectangle, anchored to its parent's. Its pivot sits at the node's local x and y away from
/// where the anchors put it; the node's rotation about z and its x and y scale turn and scale it about the pivot.
/// An interface node without one is a point at its local position, with no size.
class RectTransform : public Component {
public:
    /// Fractions of the parent's rectangle; equal anchors keep a fixed size, different ones stretch.
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    /// (0, 0) bottom left, (1, 1) top right.
    Vec2 pivot{0.5f, 0.5f};
    /// What the rectangle adds to the span between its anchors; its size, when the anchors meet.
    Vec2 sizeDelta{100, 100};

    /// A fixed size, anchored at one point of the parent.
    void setAnchored(Vec2 anchor, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});
    /// Stretched over the parent, inset by the edges.
    void setStretched(const Edges& inset = {});
    /// The offset of the lower left and the upper right corner from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 wanted);
    void setOffsetMax(Vec2 wanted);

    /// The rectangle around the pivot, in its own units, as of the last layout.
    const Rect& rect() const { return rect_; }
    /// The map from its own units to the screen's pixels, as of the last layout.
    const Affine& toScreen() const { return toScreen_; }

    /// For the layout pass.
    geometry::Placement place(const Rect& parent) const;
    void setLaidOut(const Rect& rect, const Affine& toScreen) {
        rect_ = rect;
        toScreen_ = toScreen;
    }

private:
    Vec2 offset() const;
    void setOffset(Vec2 offset);

    Rect rect_;
    Affine toScreen_;
};

}  // namespace engine
