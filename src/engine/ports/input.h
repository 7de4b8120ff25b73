#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

/// Keys the app asks about by name; letters and digits are their upper-case ASCII code.
enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Left = 0x1001,
    Right,
    Up,
    Down,
    Delete,
    Home,
    End,
    /// The platform's paste shortcut, such as Ctrl+V.
    Paste,
};

/// One thing the user did, in the window's pixels with y running down. The platform queues them and the engine
/// delivers them between frames.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Composing };

    Kind kind = Kind::PointerMove;
    /// A finger, or 0 for the mouse.
    int pointer = 0;
    Vec2 position{0, 0};
    /// Wheel notches, positive away from the user.
    float wheel = 0;
    Key key = Key::None;
    /// Committed text for `Text`; the text being composed by an input method for `Composing`.
    std::string text;
};

}  // namespace engine
