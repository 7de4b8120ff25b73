/*
 * Stores a toggle's state, updates its graphic, then raises the event, unless the value is
 * unchanged.
 */
#include "engine/ui/button.h"

#include "engine/scene/node.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    showState();
    onValueChanged.raise(on_);
}

void Toggle::showState() {
    if (Node* shown = graphic.get()) shown->setActive(on_);
}

}  // namespace engine
