#include "frame/view/scripts/motion_scripts.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace {

float pingPong(float t, float length) {
    const float cycle = std::fmod(t, length * 2);
    return length - std::abs(cycle - length);
}

}  // namespace

void ChTouch::start() {
    defaultPos = node().localPosition();
}

void ChTouch::update() {
    // Time runs from the start of the app, so that figures built together bob together.
    const float p = pingPong(engine::Time::time() * 0.5f, 0.2f) / 0.2f * rise;
    const engine::Vec3 at = node().localPosition();
    node().setLocalPosition({at.x, defaultPos.y + p, at.z});
}

void Download::start() {
    defsin = std::sin(rotateAngle) * radius;
}

void Download::update() {
    if (!Ch) return;
    defsin = std::sin(rotateAngle) * radius;
    Ch->setLocalPosition({defsin, height, Ch->localPosition().z});
    rotateAngle += speed;
    nowsin = std::sin(rotateAngle) * radius;
    const engine::Vec3 now = Ch->localScale();
    // Facing left unturned, the figure is mirrored while it walks towards +x.
    const float facing = defsin - nowsin <= 0 ? -std::abs(scale) : std::abs(scale);
    Ch->setLocalScale({facing, now.y, now.z});
}
