#pragma once

#include "engine/draw/sprite.h"
#include "engine/ui/geometry.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A picture in an interface rectangle; without a sprite, a plain block of its colour.
class Image : public Graphic {
public:
    enum class Type {
        /// Stretched over the rectangle.
        Simple,
        /// Corners kept at their size along the sprite's border, the rest stretched.
        Sliced,
        /// Only `fillAmount` of it shows, cut as `fillMethod` says.
        Filled,
    };

    Image() = default;
    explicit Image(SpritePtr sprite) : sprite(std::move(sprite)) {}

    SpritePtr sprite;
    Type type = Type::Simple;
    geometry::FillMethod fillMethod = geometry::FillMethod::Horizontal;
    /// 0..1.
    float fillAmount = 1;
    /// Straight fills grow from the right or the top; the radial fill runs anticlockwise rather than clockwise.
    bool fillFromEnd = false;
    /// Keeps the sprite's shape inside the rectangle.
    bool preserveAspect = false;
    /// Canvas units for each pixel of a sliced border.
    float borderScale = 1;

    void draw(DrawWriter& out, const Affine& toScreen, const Rect& rect, float alpha) override;

private:
    void drawRadial(DrawWriter& out, const Affine& toScreen, const geometry::Slice& whole, Color tint) const;
};

}  // namespace engine
