#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265f;

float length(Vec2 v);
float length(Vec3 v);

/// Interpolates with `t` clamped to 0..1, and lands exactly on either end.
template <class T>
constexpr T lerpClamped(T from, T to, float t) {
    if (t <= 0) return from;
    return t >= 1 ? to : from + (to - from) * t;
}

/// Steps at most `step` toward the target and lands on it exactly, so a loop may end on `==`.
float moveTowards(float from, float to, float step);
Vec2 moveTowards(Vec2 from, Vec2 to, float step);
Vec3 moveTowards(Vec3 from, Vec3 to, float step);

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect centred(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// Distances from the four sides of a rectangle.
struct Edges {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Edges all(float inset) { return {inset, inset, inset, inset}; }
    bool operator==(const Edges&) const = default;
};

/// A 2D affine map: `origin + x * p.x + y * p.y`.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine place(Vec2 position, float degrees, Vec2 scale);
    Vec2 direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator()(Vec2 p) const { return origin + direction(p); }
    Affine operator*(const Affine& inner) const {
        return {direction(inner.x), direction(inner.y), (*this)(inner.origin)};
    }
    float determinant() const { return x.x * y.y - x.y * y.x; }
    /// A map that collapses the plane has no inverse; it gives the map onto the origin.
    Affine inverse() const;
    /// The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    bool operator==(const Affine&) const = default;
};

/// A pixel as textures store it: straight alpha, eight bits a channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static constexpr Color from(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color32 bytes() const;
    bool operator==(const Color&) const = default;
};

}  // namespace engine
