#include "engine/draw/circle_wipe.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSide = 512;
/// The hole's radius in the picture; the opaque margin around it lets the plain colour overlap its edges.
constexpr float kHole = 248;

/// Opaque white with a round transparent hole, its edge a pixel of coverage wide.
const TexturePtr& holeTexture() {
    static const TexturePtr hole = [] {
        auto texture = std::make_shared<Texture>(kSide, kSide, Filter::Smooth);
        const float middle = kSide / 2.f;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const float distance = std::hypot(float(x) + 0.5f - middle, float(y) + 0.5f - middle);
                const float cover = std::clamp(distance - kHole + 0.5f, 0.f, 1.f);
                texture->setPixel(x, y, {255, 255, 255, std::uint8_t(std::lround(cover * 255))});
            }
        return TexturePtr(std::move(texture));
    }();
    return hole;
}

/// The writer's rectangles run y up; this turns them to the screen's pixels, y down, without mirroring the pictures.
const Affine kPixels{{1, 0}, {0, -1}, {0, 0}};

void fill(DrawWriter& out, float left, float top, float right, float bottom, Color color) {
    if (right > left && bottom > top) out.solid(kPixels, {{left, -bottom}, {right, -top}}, color);
}

}  // namespace

void drawCircleWipe(DrawWriter& out, const CircleWipe& wipe, Vec2 size) {
    const Vec2 c = wipe.centre;
    const float r = std::max(wipe.radius, 0.f);
    const float reach =
        std::max({length(c), length(c - Vec2(size.x, 0)), length(c - Vec2(0, size.y)), length(c - size)});
    if (r >= reach + 1) return;
    if (r <= 0) return fill(out, 0, 0, size.x, size.y, wipe.color);
    const float half = r * (kSide / 2.f) / kHole;
    const float left = c.x - half, top = c.y - half, right = c.x + half, bottom = c.y + half;
    out.image(kPixels, {{left, -bottom}, {right, -top}}, holeTexture(), {{0, 0}, {float(kSide), float(kSide)}},
              wipe.color);
    // The plain colour reaches a pixel into the picture's opaque margin, so that no seam opens where they meet.
    const float overlap = wipe.color.a >= 1 ? 1.f : 0.f;
    fill(out, 0, 0, size.x, top + overlap, wipe.color);
    fill(out, 0, bottom - overlap, size.x, size.y, wipe.color);
    fill(out, 0, top, left + overlap, bottom, wipe.color);
    fill(out, right - overlap, top, size.x, bottom, wipe.color);
}

}  // namespace engine
