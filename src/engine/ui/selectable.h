#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

/// An interface control that the pointer presses: it keeps the pressed state for the theme to show.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;

    /// Held down with the pointer over it.
    bool pressed() const { return pressed_; }
    /// Interactable, and no canvas group above switches it off.
    bool usable() const;

    bool handlesPress() const override { return true; }
    void pointerDown(const PointerEvent&) override;
    void pointerInside(bool inside) override;
    void pointerUp(const PointerEvent&) override { pressed_ = false; }

protected:
    void onDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine
