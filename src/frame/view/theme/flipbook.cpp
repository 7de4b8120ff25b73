/*
 * Counts down the current page's seconds and moves on by at most one page per call, dropping any
 * overshoot because show() loads the new page's full time.
 */
#include "frame/view/theme/flipbook.h"

#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace Rux2App::theme {

void Flipbook::onEnable() {
    page_ = 0;
    show();
}

void Flipbook::animate() {
    // A single page never needs turning, and an empty book must not reach the modulo by zero.
    if (frames_.size() < 2) return;
    left_ -= engine::Time::delta;
    if (left_ > 0) return;
    page_ = (page_ + 1) % frames_.size();
    show();
}

void Flipbook::show() {
    if (frames_.empty()) return;
    left_ = frames_[page_].seconds;
    if (auto* image = node().get<engine::Image>()) image->sprite = frames_[page_].sprite;
}

}  // namespace Rux2App::theme
