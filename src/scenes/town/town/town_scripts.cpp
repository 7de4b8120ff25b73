/*
 * Forwards an object's clicks to the town bus, scales a rectangle to one over two seconds, fits
 * the camera to the screen's shape and places an outline's copies.
 */
#include "scenes/town/town/town_scripts.h"

#include <cmath>
#include <numbers>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace Rux2App::Town {

void Clickcon::click(const engine::PointerEvent&) {
    Log::info("Clickcon:OnPointerClick");
    if (handler) handler->OnCharaClick(&node());
}

void Maskscript::Maskmove() {
    engine::Tweens::scale(node(), engine::Vec3(1), kSeconds);
}

void UIcamera::awake() {
    engine::Camera* camera = mainCamera.get();
    if (!camera)
        if (engine::Node* found = node().scene().find("Main Camera")) camera = found->get<engine::Camera>();
    const engine::Screen& screen = engine().screen();
    if (!camera || screen.width <= 0 || screen.height <= 0) return;
    // On a 4:3 screen the size grows by 1.7787 / 1.3333, about 1.33 times. It scales the current
    // size, so a second run would scale it again.
    camera->orthographicSize = camera->orthographicSize * kDesignAspect / (float(screen.width) / float(screen.height));
}

void CircleOutline::addCopies(std::vector<engine::GraphicCopy>& copies) const {
    for (int i = 0; i < m_nEffectNumber; ++i) {
        // Four copies land at 0, 90, 180 and 270 degrees; a count of zero skips the loop, so
        // nothing divides by it.
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / float(m_nEffectNumber);
        copies.push_back({.offset = {m_EffectDistance * std::cos(angle), m_EffectDistance * std::sin(angle)},
                          .color = m_EffectColor,
                          .useGraphicAlpha = m_UseGraphicAlpha});
    }
}

}  // namespace Rux2App::Town
