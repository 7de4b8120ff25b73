#pragma once

#include "engine/core/math.h"

namespace engine {

/// One pointer's doing, in the screen's pixels with y running down.
struct PointerEvent {
    int pointer = 0;
    Vec2 position{0, 0};
    /// Since the last event of this gesture.
    Vec2 delta{0, 0};
};

/// What an interface component hears of the pointer. The interface finds the topmost object that catches the pointer
/// and then, from there up through its parents, the first component that wants each kind of event.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// Presses and clicks.
    virtual bool handlesPress() const { return false; }
    virtual void pointerDown(const PointerEvent&) {}
    /// `inside` tells whether the pointer is over the pressed object, as it moves while held.
    virtual void pointerInside(bool) {}
    virtual void pointerUp(const PointerEvent&) {}
    /// A press released over the object it began on, without a drag.
    virtual void click(const PointerEvent&) {}

    /// Drags: a press that moves far enough becomes a drag of the nearest handler that takes one, and its press is
    /// cancelled.
    virtual bool handlesDrag() const { return false; }
    virtual void beginDrag(const PointerEvent&) {}
    virtual void drag(const PointerEvent&) {}
    virtual void endDrag(const PointerEvent&) {}

    /// Wheel notches, positive away from the user.
    virtual bool handlesScroll() const { return false; }
    virtual void scroll(float) {}
};

}  // namespace engine
