#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Clips the drawing and the taps of everything below its node to the node's rectangle.
class Mask : public Component {
public:
    /// Whether the node's own graphic shows, or only clips.
    bool showGraphic = true;
};

}  // namespace engine
