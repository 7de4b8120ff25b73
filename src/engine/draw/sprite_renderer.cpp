/*
 * Lays the sprite's rectangle out in local units around its pivot and takes it to the screen with
 * one affine map. Bounds and drawing share both steps, so they agree on where the picture lies.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/scene/node.h"

namespace engine {

Vec2 SpriteRenderer::size() const {
    if (size_) return *size_;
    return sprite ? sprite->size() : Vec2(0, 0);
}

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    const Vec2 drawn = size();
    // A pivot of (0.5, 0) and a drawn size of 2 by 4 give (-1, 0) to (1, 4).
    return {-sprite->pivot * drawn, (1.f - sprite->pivot) * drawn};
}

Affine SpriteRenderer::placeOn(const Projection& view) const {
    Placement2D placement = Placement2D::of(node());
    // The pivot is the local origin, so negating an axis mirrors the picture without shifting it.
    if (flipX) placement.plane.x = -placement.plane.x;
    if (flipY) placement.plane.y = -placement.plane.y;
    return view.planeToScreen(view.depth(placement.position)) * placement.plane;
}

Rect SpriteRenderer::screenBounds(const Projection& view) const {
    if (!sprite || color.a <= 0) return {};
    const Affine place = placeOn(view);
    if (place.determinant() == 0) return {};
    return place.bounds(localBounds());
}

void SpriteRenderer::draw(DrawWriter& out, const Projection& view, Color tint) const {
    if (!sprite) return;
    const Affine place = placeOn(view);
    if (place.determinant() == 0) return;
    out.image(place, localBounds(), sprite->texture, sprite->region, color * tint);
}

}  // namespace engine
