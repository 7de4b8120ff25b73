#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace Rux2App::theme {

/// Shows a control's press: the face sinks onto its lip and its content goes down with it.
class PressLook : public engine::Component {
public:
    PressLook(engine::SpritePtr raised, engine::SpritePtr pressed, float sink)
        : raised_(std::move(raised)), pressed_(std::move(pressed)), sink_(sink) {}

    /// What moves down with the face.
    engine::Handle<engine::Node> content;

protected:
    void awake() override;
    void update() override;
    void onDisable() override { show(false); }

private:
    void show(bool down);

    engine::SpritePtr raised_, pressed_;
    float sink_;
    engine::Handle<engine::Selectable> control_;
    engine::Handle<engine::Image> face_;
    bool down_ = false;
};

}  // namespace Rux2App::theme
