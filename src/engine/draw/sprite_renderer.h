#pragma once

#include <optional>

#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace engine {

/// Draws a sprite in the world at its node, around the sprite's pivot.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : sprite(std::move(sprite)) {}

    /// Nothing shows without one.
    SpritePtr sprite;
    /// Mirror the picture about the pivot.
    bool flipX = false, flipY = false;

    /// The drawn size in local units: the sprite's own, unless set.
    Vec2 size() const;
    void setSize(std::optional<Vec2> size) { size_ = size; }
    /// The drawn rectangle around the node, in local units.
    Rect localBounds() const;

    Rect screenBounds(const Projection& view) const override;
    void draw(DrawWriter& out, const Projection& view, Color tint) const override;

private:
    Affine placeOn(const Projection& view) const;

    std::optional<Vec2> size_;
};

}  // namespace engine
