#pragma once

#include <array>

#include "engine/core/math.h"

/// The plane geometry of the interface: where anchored rectangles fall, and how pictures are cut to fit them.
/// Everything here is y up, in the units of the canvas.
namespace engine::geometry {

/// Where an anchored rectangle falls inside its parent's, relative to the parent's own pivot.
struct Placement {
    /// The rectangle's pivot, in the parent's coordinates.
    Vec2 pivotAt{0, 0};
    /// The rectangle around its own pivot.
    Rect rect;
};

/// `anchorMin`/`anchorMax` are fractions of the parent; `sizeDelta` is what the rectangle adds to the span between its
/// anchors, and `offset` moves its pivot from where the anchors alone would put it.
Placement place(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 offset, Vec2 sizeDelta);

/// A piece of a picture and where it goes.
struct Slice {
    Rect source;
    Rect target;
};

/// Cuts `source` (texture pixels) along `border` into up to nine pieces that fill `target`, corners unscaled at
/// `borderScale` units a pixel and the rest stretched. Corners shrink together when the target is smaller than they
/// are. Returns how many pieces were written; empty pieces are left out.
int nineSlice(const Rect& source, const Edges& border, const Rect& target, float borderScale,
              std::array<Slice, 9>& out);

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// The part of a picture that a fill amount shows, for the straight fills: from the left or bottom, or from the right
/// or top when `fromEnd` is set.
Slice straightFill(const Slice& whole, FillMethod method, float amount, bool fromEnd);

/// The largest rectangle of the given aspect (width over height) that fits in `box`, centred on the box's `pivot`.
Rect fitAspect(const Rect& box, float aspect, Vec2 pivot);

/// The nine-slice scale that keeps `pixelsPerUnit` pictures at their drawn size.
inline float unitsPerPixel(float pixelsPerUnit) {
    return pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 1;
}

}  // namespace engine::geometry
