/*
 * Turns the screen's pixel size into canvas units and finds the outermost canvas around a node.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace engine {

float Canvas::scale() const {
    const Screen& screen = engine().screen();
    if (referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    if (expand) return std::min(float(screen.width) / referenceSize.x, float(screen.height) / referenceSize.y);
    const float byWidth = std::log2(float(screen.width) / referenceSize.x);
    const float byHeight = std::log2(float(screen.height) / referenceSize.y);
    // Blending in log2 makes the mix geometric: with factors 2 by width and 0.5 by height, a
    // matchHeight of 0.5 gives 1, not 1.25.
    return std::exp2(byWidth + (byHeight - byWidth) * std::clamp(matchHeight, 0.f, 1.f));
}

Vec2 Canvas::size() const {
    const Screen& screen = engine().screen();
    const float s = scale();
    return s > 0 ? Vec2(float(screen.width), float(screen.height)) / s : referenceSize;
}

const Canvas* rootCanvasOf(const Node& node) {
    const Canvas* root = nullptr;
    // Overwrites the result on the way up, so the last canvas met wins.
    for (const Node* at = &node; at; at = at->parent())
        if (const auto* canvas = at->get<Canvas>()) root = canvas;
    return root;
}

}  // namespace engine
