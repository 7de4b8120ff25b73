#pragma once

#include <cstdint>
#include <optional>

#include "engine/draw/projection.h"
#include "engine/scene/component.h"

namespace engine {

/// A wipe that opens or closes on a point: the picture shows only inside the circle, and the rest of the screen is
/// painted over in `color`, which should be opaque.
struct CircleWipe {
    /// In the screen's pixels, y running down.
    Vec2 centre{0, 0};
    float radius = 0;
    Color color = Color::black();
};

/// What a camera's finished picture passes through on its way to the screen: its colours are multiplied by `tint`,
/// which fades or tints a whole scene at once, and a `wipe` covers all of it but a circle, canvases included.
struct Material {
    Color tint = Color::white();
    std::optional<CircleWipe> wipe;
};

/// An orthographic camera looking along +z from its node. It draws the renderers of its own scene whose node layer is
/// in `cullingMask`, then the canvases that name it; cameras are composited by `depth`, lowest first.
class Camera : public Component {
public:
    /// Where a camera stands unless told otherwise, and where the interface of a scene without one is drawn.
    static constexpr float defaultDepth = 0;
    float depth = defaultDepth;
    /// Half the picture's height in world units.
    float orthographicSize = 5;
    /// How far the picture's y rises for each unit of z (see `Projection`); 0 for a flat view.
    float oblique = 0;
    /// When set, renderers of one layer and order are drawn far to near along this axis rather than along z.
    std::optional<Vec3> transparencySortAxis;
    /// One bit for each node layer it draws.
    std::uint32_t cullingMask = ~0u;
    /// Filled with this colour before drawing; none draws over what lies below.
    std::optional<Color> clearColor;
    Material material;

    bool sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u); }
    /// At the engine's current screen size.
    Projection projection() const;
    /// In the screen's pixels, y running down.
    Vec2 worldToScreenPoint(Vec3 world) const { return projection().toScreen(world); }
    /// The point under the pixel at `depth` in front of the camera.
    Vec3 screenToWorldPoint(Vec2 pixel, float depth = 0) const { return projection().toWorld(pixel, depth); }
    /// Everything drawn at the pixel lies on this ray, which starts in the camera's plane.
    Ray screenPointToRay(Vec2 pixel) const { return projection().ray(pixel); }
};

}  // namespace engine
