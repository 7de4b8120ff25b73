/*
 * Draws by signed distance: a shape supplies a function telling how far a point lies from its
 * edge, negative inside, and shape() turns that into coverage and blends the colour over what is
 * there. Boxes, discs and polygons all go through it, so call order is stacking order.
 * verticalGradient() overwrites the whole texture instead, so it belongs before any shape.
 */
#include "frame/view/theme/raster.h"

#include <algorithm>

#include "frame/view/theme/palette.h"

namespace Rux2App::theme {
namespace {

using engine::Color;
using engine::Vec2;

float roundedBoxDistance(Vec2 p, const engine::Rect& box, float radius) {
    const Vec2 centre = box.centre();
    const Vec2 half = box.size() * 0.5f;
    // A radius beyond half the shorter side is cut down to it: a 20 by 10 box asked for 36 gets 5
    // and becomes a pill.
    radius = std::min({radius, half.x, half.y});
    const Vec2 q{std::abs(p.x - centre.x) - (half.x - radius), std::abs(p.y - centre.y) - (half.y - radius)};
    const Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    // For a 10 by 10 box from the origin with radius 2, the point (12, 5) gives q = (4, -3) and 4
    // + 0 - 2 = 2 outside, while the middle gives 0 - 3 - 2 = -5.
    return engine::length(outside) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

void blend(engine::Color32& pixel, Color color, float alpha) {
    const Color below = Color::from(pixel);
    const float out = alpha + below.a * (1 - alpha);
    if (out <= 0) return;
    // Each colour is weighted by its alpha and divided by the total, so over a clear pixel the new
    // colour stays undimmed. The check above keeps the divisor from being zero.
    const auto mix = [&](float top, float bottom) { return (top * alpha + bottom * below.a * (1 - alpha)) / out; };
    pixel = Color{mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b), out}.bytes();
}

float dotOf(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

Raster::Raster(int width, int height)
    : texture_(std::make_shared<engine::Texture>(width, height, engine::Filter::Smooth)) {}

template <class Distance>
void Raster::shape(engine::Rect bounds, Color color, Distance distance) {
    const int width = texture_->width();
    const int x0 = std::max(0, int(bounds.min.x) - 1), x1 = std::min(width, int(bounds.max.x) + 2);
    const int y0 = std::max(0, int(bounds.min.y) - 1), y1 = std::min(texture_->height(), int(bounds.max.y) + 2);
    auto pixels = texture_->edit();
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Sampled at pixel middles: a distance of 0 covers half, -0.5 or less all, 0.5 or more
            // nothing.
            const float coverage = std::clamp(0.5f - distance(Vec2{x + 0.5f, y + 0.5f}), 0.f, 1.f);
            if (coverage > 0) blend(pixels[std::size_t(y) * width + x], color, coverage * color.a);
        }
    }
}

void Raster::roundedBox(engine::Rect box, float radius, Color color) {
    shape(box, color, [&](Vec2 p) { return roundedBoxDistance(p, box, radius); });
}

void Raster::outlinedBox(engine::Rect box, float radius, float outline, Color color) {
    // Ink goes down first as a larger filled box, so a translucent colour lets it show through the
    // face.
    roundedBox({box.min - Vec2(outline), box.max + Vec2(outline)}, radius + outline, palette::ink);
    roundedBox(box, radius, color);
}

void Raster::disc(Vec2 centre, float radius, Color color) {
    shape(engine::Rect::centred(centre, Vec2(radius * 2)), color,
          [&](Vec2 p) { return engine::length(p - centre) - radius; });
}

void Raster::polygon(std::span<const Vec2> corners, Color color) {
    outlinedPolygon(corners, 0, color);
}

void Raster::outlinedPolygon(std::span<const Vec2> corners, float outline, Color color) {
    if (corners.size() < 3) return;
    engine::Rect bounds{corners[0], corners[0]};
    Vec2 middle{0, 0};
    for (const Vec2 corner : corners) {
        bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
        bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
        middle = middle + corner / float(corners.size());
    }
    // The largest distance outside any edge: exact along the edges, a little round at sharp corners, which suits.
    const auto distance = [&](Vec2 p) {
        float far = -1e9f;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            Vec2 normal = Vec2{b.y - a.y, a.x - b.x} / std::max(engine::length(b - a), 1e-6f);
            // Turns the normal outward whichever way the corners run; this needs a convex shape,
            // whose average corner lies inside. For a square from (0, 0) to (10, 10), the bottom
            // edge run leftwards gives (0, 1), which is flipped to (0, -1).
            if (dotOf(normal, middle - a) > 0) normal = -normal;
            far = std::max(far, dotOf(normal, p - a));
        }
        return far;
    };
    if (outline > 0) {
        const engine::Rect grown{bounds.min - Vec2(outline), bounds.max + Vec2(outline)};
        shape(grown, palette::ink, [&](Vec2 p) { return distance(p) - outline; });
    }
    shape(bounds, color, distance);
}

void Raster::verticalGradient(Color bottom, Color top) {
    auto pixels = texture_->edit();
    const int width = texture_->width(), height = texture_->height();
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 makes the last row exactly the top colour; a single-row texture
        // gets the bottom one.
        const auto row = engine::lerpClamped(bottom, top, float(y) / float(std::max(1, height - 1))).bytes();
        std::fill_n(pixels.begin() + std::ptrdiff_t(y) * width, width, row);
    }
}

}  // namespace Rux2App::theme
