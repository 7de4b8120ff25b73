#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// One more drawing of a graphic, beneath it: moved by `offset` canvas units and painted all in `color`.
struct GraphicCopy {
    Vec2 offset{0, 0};
    Color color = Color::black();
    /// Multiplies the colour's alpha by the graphic's own, so the copy fades with it.
    bool useGraphicAlpha = true;
};

/// A component beside an image or a text that adds copies of it beneath it when it is drawn: outlines and shadows
/// of any shape.
class GraphicEffect : public Component {
public:
    /// Appends this frame's copies, drawn in the order given, all before the graphic itself.
    virtual void addCopies(std::vector<GraphicCopy>& copies) const = 0;
};

}  // namespace engine
