#include "frame/view/theme/motion.h"

#include <cmath>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace Rux2App::theme {
namespace {

/// From 0 to 1 and back over each period.
float wave(float period, float phase) {
    return 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * (engine::Time::time() / period + phase));
}

}  // namespace

void Pulse::animate() {
    const float scale = 1 + amount * wave(period, 0);
    node().setLocalScale({scale, scale, 1});
}

void Bob::start() {
    baseY_ = node().localPosition().y;
}

void Bob::animate() {
    engine::Vec3 at = node().localPosition();
    // A hop rather than a sway: quick off the ground, landing with a little weight.
    at.y = baseY_ + height * std::sqrt(wave(period, phase));
    node().setLocalPosition(at);
}

}  // namespace Rux2App::theme
