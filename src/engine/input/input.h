#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ports/input.h"

namespace engine {

/// What the user does, as seen by this frame. Positions are in the window's pixels with y running down. The engine
/// feeds it between frames; a press and its release always fall in different frames, so no edge goes unseen.
class Input {
public:
    /// One finger, or the mouse as pointer 0.
    struct Pointer {
        int id = 0;
        Vec2 position{0, 0};
        bool down = false, held = false, up = false;
    };

    /// The first pointer went down, is held, or went up this frame.
    bool pointerDown() const { return primary().down; }
    bool pointerHeld() const { return primary().held; }
    bool pointerUp() const { return primary().up; }
    /// Where the first pointer is, or was last.
    Vec2 pointerPosition() const { return primary().position; }
    /// The pointers touching now, and those that left this frame.
    const std::vector<Pointer>& pointers() const { return pointers_; }
    /// Fingers or buttons held now.
    int touchCount() const;

    bool keyPressed(Key key) const { return pressed_.contains(key); }
    bool keyHeld(Key key) const { return held_.contains(key); }
    bool keyReleased(Key key) const { return released_.contains(key); }
    /// Text committed this frame.
    const std::string& typed() const { return typed_; }
    /// What the input method is composing now.
    const std::string& composing() const { return composing_; }
    /// Wheel notches this frame, positive away from the user.
    float wheel() const { return wheel_; }

    /// For the engine: forgets this frame's edges.
    void beginFrame();
    /// For the engine: false when the event must wait for the next frame, because it would undo an edge of this one.
    bool apply(const InputEvent& event);

private:
    const Pointer& primary() const;
    Pointer* find(int id);

    std::vector<Pointer> pointers_;
    Pointer last_;
    std::set<Key> pressed_, held_, released_;
    std::string typed_, composing_;
    float wheel_ = 0;
};

}  // namespace engine
