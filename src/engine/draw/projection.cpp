/*
 * Maps between world points and picture pixels through one affine map per depth, so both
 * directions agree.
 */
#include "engine/draw/projection.h"

namespace engine {

Vec2 Projection::toScreen(Vec3 world) const {
    return planeToScreen(depth(world))(Vec2(world.x, world.y));
}

Affine Projection::planeToScreen(float depth) const {
    const float scale = pixelsPerUnit();
    const Vec2 lifted(position.x, position.y - oblique * depth);
    // With scale 10, `oblique` 0.5 and depth 2, a point is lifted by 10 pixels.
    return {{scale, 0}, {0, -scale}, screen * 0.5f - Vec2(lifted.x, -lifted.y) * scale};
}

Vec3 Projection::toWorld(Vec2 pixel, float depth) const {
    const Vec2 plane = planeToScreen(depth).inverse()(pixel);
    return {plane.x, plane.y, position.z + depth};
}

Ray Projection::ray(Vec2 pixel) const {
    // One unit deeper, world y must fall by `oblique` to stay on the same pixel.
    const Vec3 direction(0, -oblique, 1);
    return {toWorld(pixel, 0), direction / length(direction)};
}

}  // namespace engine
