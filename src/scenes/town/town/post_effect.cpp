/*
 * Turns an interface rectangle into a circular wipe on the camera's material, and clears that wipe
 * when the rectangle or canvas is missing.
 */
#include "scenes/town/town/post_effect.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace Rux2App::Town {

void PostEffect::animate() {
    engine::Camera* camera = cam.get();
    if (!camera) return;
    engine::Node* mask = Mask.get();
    const auto* rect = mask ? mask->get<engine::RectTransform>() : nullptr;
    if (!mask || !mask->activeInHierarchy() || !rect || !canvas) {
        camera->material.wipe.reset();
        return;
    }
    const engine::Vec3 at = target ? target->position() + engine::Vec3(0, targetLift, 0) : camera->node().position();
    wipeCircle.centre = camera->worldToScreenPoint(at);
    // Width 200 at scale 0.5 on a canvas of scale 2 gives 200 / 2 * 0.5 * 2 = 100; abs keeps a
    // mirrored mask's radius positive.
    wipeCircle.radius = rect->sizeDelta.x / 2 * std::abs(mask->localScale().x) * canvas->scale();
    camera->material.wipe = wipeCircle;
}

void PostEffect::onDisable() {
    if (engine::Camera* camera = cam.get()) camera->material.wipe.reset();
}

}  // namespace Rux2App::Town
