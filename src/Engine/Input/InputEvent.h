#pragma once

#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Touch.h"

#include <string>
#include <variant>

inline namespace Engine {

/// A key that goes down while it is held is repeating.
struct KeyEvent {
    KeyCode key;
    bool isDown;
};

struct TextEvent {
    std::string text;
};

struct MouseMoveEvent {
    Vector2 position;
};

struct MouseButtonEvent {
    /// 0 is the primary button, 1 the secondary, 2 the middle one.
    int button;
    bool isDown;
};

struct WheelEvent {
    /// In notches; y is positive away from the user.
    Vector2 delta;
};

struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};

/// What a device reports. Positions are pixels of the screen, from the bottom left.
using InputEvent =
    std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent>;

} // namespace Engine
