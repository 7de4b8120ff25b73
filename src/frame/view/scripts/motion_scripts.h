#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Small motions that scene layouts put on their figures. They move the node's local position, which for a root
/// object is its place in the world.

/// Bobs its object up and down, a full rise and fall every 0.8 s.
class ChTouch final : public engine::Component {
public:
    /// Where it rests, taken when it starts.
    engine::Vec3 defaultPos{0, 0, 0};
    /// How high it rises: 0.2 world units, or more for an interface object, whose units are smaller.
    float rise = 0.2f;

protected:
    void start() override;
    void update() override;
};

/// Walks a figure to and fro along a sine, turning it to face the way it goes.
class Download final : public engine::Component {
public:
    /// The figure moved; it faces left unturned.
    engine::Handle<engine::Node> Ch;
    /// Radians; grows by `speed` every frame.
    float rotateAngle = 0;
    /// Half the way from end to end.
    float radius = 50;
    /// Where it walks, above its parent's origin.
    float height = 0;
    /// Radians a frame.
    float speed = 0.01f;
    /// The figure's drawn scale across; the sign of the scale says which way it faces.
    float scale = 2;
    /// Scene settings may set it; the walk never stops for it.
    bool stopflag = false;
    float defsin = 0, nowsin = 0;

protected:
    void start() override;
    void update() override;
};
