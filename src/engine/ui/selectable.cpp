/*
 * Keeps a control's pressed state, which follows the pointer but is set only while the control and
 * the live canvas groups from its own node upwards are interactable.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace engine {

bool Selectable::usable() const {
    if (!interactable || !live()) return false;
    for (const Node* at = &node(); at; at = at->parent())
        if (const auto* group = at->get<CanvasGroup>(); group && group->live() && !group->interactable) return false;
    return true;
}

void Selectable::pointerDown(const PointerEvent&) {
    pressed_ = usable();
}

void Selectable::pointerInside(bool inside) {
    pressed_ = inside && usable();
}

}  // namespace engine
