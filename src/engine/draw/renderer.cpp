/*
 * Keeps a renderer's sorting layer as an id and its visibility as a flag, and reduces a node's
 * world matrix to the picture plane.
 */
#include "engine/draw/renderer.h"

#include "engine/draw/sorting_layers.h"
#include "engine/scene/node.h"

namespace engine {

void Renderer::setSortingLayer(std::string_view name) {
    layer_ = SortingLayers::id(name);
}

int Renderer::sortingLayerOrder() const {
    return SortingLayers::order(layer_);
}

const std::string& Renderer::sortingLayer() const {
    return SortingLayers::name(layer_);
}

void Renderer::setSeen(bool seen) {
    if (seen == visible_) return;
    // Stored before the event is raised, so a listener already reads the new state.
    visible_ = seen;
    (seen ? becameVisible : becameInvisible).raise();
}

Placement2D Placement2D::of(const Node& node) {
    const Mat4& world = node.localToWorld();
    const Vec3 position(world[3]);
    return {position, {{world[0].x, world[0].y}, {world[1].x, world[1].y}, {position.x, position.y}}};
}

}  // namespace engine
