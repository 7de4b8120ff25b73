/*
 * Implements the vector, affine and colour arithmetic that is not inline in the header. The
 * functions keep no state, and the stepping ones return the target itself on arrival, free of
 * rounding error.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

template <class V>
V stepTowards(V from, V to, float step) {
    const float distance = length(to - from);
    // From (0, 0) to (3, 4) with step 2 the distance is 5, so 0.4 of the way gives (1.2, 1.6). The
    // zero test avoids dividing by zero when the step is negative.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

}  // namespace

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float length(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

float moveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}
Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
    return stepTowards(from, to, step);
}
Vec3 moveTowards(Vec3 from, Vec3 to, float step) {
    return stepTowards(from, to, step);
}

Affine Affine::place(Vec2 position, float degrees, Vec2 scale) {
    // Skips the trigonometry and keeps unrotated maps exact.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kPi / 180), sin = std::sin(degrees * kPi / 180);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::inverse() const {
    const float det = determinant();
    if (det == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine result{Vec2(y.y, -x.y) / det, Vec2(-y.x, x.x) / det};
    // Chosen so that the old origin maps back to zero: scale 2 with origin (10, 0) inverts to
    // scale 0.5 with origin (-5, 0).
    result.origin = -result.direction(origin);
    return result;
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    // Absolute values add up each axis's reach whatever its sign: a 4 by 2 box turned 90 degrees
    // becomes 2 by 4.
    return Rect::centred((*this)(rect.centre()), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                                  std::abs(x.y * size.x) + std::abs(y.y * size.y)});
}

Color32 Color::bytes() const {
    // Clamping comes first, since a channel above 1 would wrap around in eight bits. 0.5 becomes
    // 128.
    const auto byte = [](float channel) { return std::uint8_t(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

}  // namespace engine
