#pragma once

#include "engine/core/handle.h"
#include "engine/draw/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Rux2App::Town {

/// Passes its camera's picture through the wipe material on its way to the screen: while `Mask` is up, the screen
/// closes in on a circle around `target` as large as the mask's rectangle is across.
class PostEffect final : public engine::Component {
public:
    /// Its colour is the wipe's; the circle is reckoned each frame.
    engine::CircleWipe wipeCircle;
    engine::Handle<engine::Camera> cam;
    /// An interface rectangle, whose scale the town tweens; hidden, the picture passes unchanged.
    engine::Handle<engine::Node> Mask;
    /// The canvas the mask lies on, which gives its units in pixels.
    engine::Handle<engine::Canvas> canvas;
    /// What the circle closes around, and how far above its feet.
    engine::Handle<engine::Node> target;
    float targetLift = 0.55f;

protected:
    void animate() override;
    void onDisable() override;
};

}  // namespace Rux2App::Town
