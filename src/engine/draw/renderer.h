#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/draw/draw_writer.h"
#include "engine/draw/projection.h"
#include "engine/scene/component.h"

namespace engine {

/// Something that a camera draws into the world's picture: sprites and particle effects. Renderers are drawn by
/// sorting layer, then order, then from far to near.
class Renderer : public Component {
public:
    /// The sorting layer by name (see `SortingLayers`).
    void setSortingLayer(std::string_view name);
    const std::string& sortingLayer() const;
    int sortingLayerOrder() const;
    int sortingOrder = 0;
    /// Multiplies the picture's colours.
    Color color = Color::white();

    /// Whether some camera drew it in the last frame.
    bool isVisible() const { return visible_; }
    /// Raised while the frame is drawn, when the renderer comes into a camera's view or leaves every view.
    Event<> becameVisible, becameInvisible;

    /// The box it covers in the picture, in pixels; empty when it shows nothing.
    virtual Rect screenBounds(const Projection& view) const = 0;
    /// Writes its draw items; `tint` is the camera's.
    virtual void draw(DrawWriter& out, const Projection& view, Color tint) const = 0;

    /// For the drawer: whether it was seen this frame, which raises the events on a change.
    void setSeen(bool seen);

protected:
    void onDisable() override { setSeen(false); }

private:
    int layer_ = 0;
    bool visible_ = false;
};

/// Where a node stands in the world as a flat picture sees it: its world position, and its x and y axes in the
/// picture plane. Rotation about x or y and the z scale are ignored, negative scale mirrors and zero hides.
struct Placement2D {
    Vec3 position{0, 0, 0};
    Affine plane;

    static Placement2D of(const Node& node);
};

}  // namespace engine
