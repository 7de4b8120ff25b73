/*
 * Works out rectangles by blending between a parent's corners and by cutting the source and the
 * target of a picture at matching places. The functions keep no state and depend on their
 * arguments alone. Each treats the two axes separately, with y growing upwards, so the first row
 * of a nine-slice is the bottom one.
 */
#include "engine/ui/geometry.h"

namespace engine::geometry {
namespace {

Vec2 lerp(Vec2 from, Vec2 to, Vec2 t) {
    return from + (to - from) * t;
}

/// The three spans of one axis: the two borders, shrunk together when they do not fit, and what lies between.
std::array<float, 4> cuts(float min, float max, float before, float after) {
    // Borders of 30 and 10 over a length of 20 are halved to 15 and 5, so the two inner cuts meet
    // and the middle is empty. The test for positive borders keeps the division from meeting zero.
    const float length = max - min, borders = before + after;
    if (borders > length && borders > 0) {
        before *= length / borders;
        after *= length / borders;
    }
    return {min, min + before, max - after, max};
}

}  // namespace

Placement place(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 offset, Vec2 sizeDelta) {
    const Vec2 from = lerp(parent.min, parent.max, anchorMin), to = lerp(parent.min, parent.max, anchorMax);
    const Vec2 size = to - from + sizeDelta;
    // With a parent from 0 to 100, anchors 0 and 1, pivot 0.5, no offset and a size delta of -20,
    // the size is 80, the pivot lands at 50 and the rectangle runs from -40 to 40 around it.
    return {from + (to - from) * pivot + offset, {-pivot * size, (1.f - pivot) * size}};
}

int nineSlice(const Rect& source, const Edges& border, const Rect& target, float borderScale,
              std::array<Slice, 9>& out) {
    const auto sx = cuts(source.min.x, source.max.x, border.left, border.right);
    const auto sy = cuts(source.min.y, source.max.y, border.bottom, border.top);
    // Only the target's borders are scaled; the source is cut in its own pixels, and equal indices
    // pair the pieces.
    const auto tx = cuts(target.min.x, target.max.x, border.left * borderScale, border.right * borderScale);
    const auto ty = cuts(target.min.y, target.max.y, border.bottom * borderScale, border.top * borderScale);
    int count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Slice slice{{{sx[column], sy[row]}, {sx[column + 1], sy[row + 1]}},
                              {{tx[column], ty[row]}, {tx[column + 1], ty[row + 1]}}};
            if (!slice.target.empty() && !slice.source.empty()) out[count++] = slice;
        }
    }
    return count;
}

Slice straightFill(const Slice& whole, FillMethod method, float amount, bool fromEnd) {
    amount = std::clamp(amount, 0.f, 1.f);
    // Every method but Vertical is cut along x.
    const int axis = method == FillMethod::Vertical ? 1 : 0;
    Slice part = whole;
    if (fromEnd) {
        // Source and target lose the same fraction, so the picture is cut rather than squeezed: a
        // quarter of a target from 0 to 200 shows 150 to 200 from the end, or 0 to 50 from the
        // start.
        part.source.min[axis] = whole.source.max[axis] - whole.source.size()[axis] * amount;
        part.target.min[axis] = whole.target.max[axis] - whole.target.size()[axis] * amount;
    } else {
        part.source.max[axis] = whole.source.min[axis] + whole.source.size()[axis] * amount;
        part.target.max[axis] = whole.target.min[axis] + whole.target.size()[axis] * amount;
    }
    return part;
}

Rect fitAspect(const Rect& box, float aspect, Vec2 pivot) {
    if (aspect <= 0 || box.empty()) return box;
    Vec2 size = box.size();
    // A 200 by 100 box with aspect 1 is too wide, so the width drops to 100; with a pivot of 0.5
    // it runs from 50 to 150.
    if (size.x / size.y > aspect) {
        size.x = size.y * aspect;
    } else {
        size.y = size.x / aspect;
    }
    const Vec2 anchor = lerp(box.min, box.max, pivot);
    return {anchor - size * pivot, anchor + size * (1.f - pivot)};
}

}  // namespace engine::geometry
