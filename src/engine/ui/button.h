#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// Raises `onClick` when tapped: pressed and released over it, without a drag.
class Button : public Selectable {
public:
    Event<> onClick;

    void click(const PointerEvent&) override {
        if (usable()) onClick.raise();
    }
};

/// A switch that is on or off. Its event fires on every change, also when the app sets it.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    /// Shown while on, hidden while off; usually the check mark.
    Handle<Node> graphic;

    bool isOn() const { return on_; }
    void setIsOn(bool on);
    void click(const PointerEvent&) override {
        if (usable()) setIsOn(!on_);
    }

protected:
    void awake() override { showState(); }

private:
    void showState();

    bool on_ = false;
};

}  // namespace engine
