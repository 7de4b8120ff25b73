/*
 * Lets objects react to being seen, outlive their scene, or set the size of an orthographic
 * camera. The two camera scripts share one lookup, which prefers a tagged camera, so they may
 * change one that sits on another object.
 */
#include "frame/view/scripts/scene_scripts.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

/// The camera of the first object tagged as the main one; else the one on `beside`'s object.
engine::Camera* mainCamera(engine::Component& beside) {
    for (engine::Node* tagged : beside.engine().scenes().findAllWithTag("MainCamera"))
        if (auto* camera = tagged->get<engine::Camera>()) return camera;
    return beside.node().get<engine::Camera>();
}

}  // namespace

void ColliderBehaviour::awake() {
    auto* renderer = node().get<engine::Renderer>();
    if (!renderer) return;
    // Heard while this is switched off too: that is how it comes back.
    renderer->becameVisible.add(*this, [this] { setEnabled(true); });
    renderer->becameInvisible.add(*this, [this] { setEnabled(false); });
}

void DontDestroyed::awake() {
    engine().scenes().keep(node());
}

void MainCamera::awake() {
    const engine::Screen& screen = engine().screen();
    // One unset side replaces both with the screen's, which makes the factor below 1 and leaves
    // the camera's size alone.
    if (width <= 0 || height <= 0) {
        width = float(screen.width);
        height = float(screen.height);
    }
    if (auto* own = node().get<engine::Camera>()) own->transparencySortAxis = engine::Vec3(0, 1, 0);
    // A 1080 by 1920 design on a 1080 by 2400 screen gives 0.5625 / 0.45 = 1.25, so a size of 5
    // becomes 6.25 and the same width of the world stays in view.
    if (engine::Camera* camera = mainCamera(*this); camera && screen.height > 0)
        camera->orthographicSize *= (width / height) / (float(screen.width) / float(screen.height));
}

void ResizeByPixel::OnValidate() {
    // The division is between whole numbers and drops the remainder: 1920 / 7 gives 274, hence a
    // size of 137.
    if (engine::Camera* camera = mainCamera(*this))
        camera->orthographicSize = pixelSize != 0 ? float(screenHeight / pixelSize) * 0.5f : 0;
    defaultSize = std::max(0.0001f, defaultSize);
    if (pixelSize > 0) {
        const float scale = defaultSize / float(pixelSize);
        node().setLocalScale({scale, scale, scale});
    }
}
