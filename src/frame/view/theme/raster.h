#pragma once

#include <memory>
#include <span>

#include "engine/draw/texture.h"

namespace Rux2App::theme {

/// A picture drawn shape by shape in code, each laid over the last with an antialiased edge. Coordinates are the
/// texture's pixels, y up.
class Raster {
public:
    Raster(int width, int height);

    void roundedBox(engine::Rect box, float radius, engine::Color color);
    /// A rounded box in `color` with an ink rim of the given width outside it.
    void outlinedBox(engine::Rect box, float radius, float outline, engine::Color color);
    void disc(engine::Vec2 centre, float radius, engine::Color color);
    /// A convex polygon, its corners in either turning order.
    void polygon(std::span<const engine::Vec2> corners, engine::Color color);
    /// The same with an ink rim of the given width outside it.
    void outlinedPolygon(std::span<const engine::Vec2> corners, float outline, engine::Color color);
    /// Fills every pixel with a colour running from `bottom` to `top`.
    void verticalGradient(engine::Color bottom, engine::Color top);

    std::shared_ptr<engine::Texture> texture() const { return texture_; }

private:
    /// Blends `color` into the pixels of `bounds` by the coverage that `distance` (negative inside) gives.
    template <class Distance>
    void shape(engine::Rect bounds, engine::Color color, Distance distance);

    std::shared_ptr<engine::Texture> texture_;
};

}  // namespace Rux2App::theme
