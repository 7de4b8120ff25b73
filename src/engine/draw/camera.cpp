/*
 * Builds the projection afresh on each call, so it follows the node's position and the screen's
 * current size.
 */
#include "engine/draw/camera.h"

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace engine {

Projection Camera::projection() const {
    const Screen& screen = engine().screen();
    return {node().position(), orthographicSize, oblique, {float(screen.width), float(screen.height)}};
}

}  // namespace engine
