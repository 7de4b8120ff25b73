/*
 * Polls the control on update and, when its pressed state flips, swaps the face's picture and
 * shifts the content.
 */
#include "frame/view/theme/press_look.h"

#include "engine/scene/node.h"

namespace Rux2App::theme {

void PressLook::awake() {
    control_ = node().get<engine::Selectable>();
    face_ = node().get<engine::Image>();
}

void PressLook::update() {
    if (control_) show(control_->pressed());
}

void PressLook::show(bool down) {
    // The shifts are relative, so without this the content would sink further at each update while
    // held.
    if (down == down_) return;
    down_ = down;
    if (face_) face_->sprite = down ? pressed_ : raised_;
    if (content) {
        engine::Vec3 at = content->localPosition();
        at.y += down ? -sink_ : sink_;
        content->setLocalPosition(at);
    }
}

}  // namespace Rux2App::theme
