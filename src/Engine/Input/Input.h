#pragma once

#include "Engine/Input/InputEvent.h"

#include <span>
#include <string>
#include <string_view>

inline namespace Engine {

/// One step of typing: either some text, or a key that went down or repeated.
struct KeyStroke {
    KeyCode key = KeyCode::None;
    std::string text;
    bool shift = false;
    bool control = false;
};

/// The state of mouse, touches and keys, which stays the same throughout a frame. Positions are
/// pixels of the screen, from the bottom left. A finger that lands on an untouched screen also acts
/// as the mouse and its primary button. Main thread.
class Input {
public:
    /// The event takes effect at the start of the next frame, or of a later one where it would
    /// hide an earlier event: no press is lost, and each is seen where it happened.
    static void Post(InputEvent event);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    /// Mouse buttons count as keys.
    static bool IsAnyKeyHeld();
    static bool IsAnyKeyDown();

    /// This frame's typing, in order.
    static std::span<const KeyStroke> GetKeyStrokes();
    static std::string GetInputString();

    static Vector2 GetMousePosition();
    static Vector2 GetMouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// In the order in which they began. A touch is still listed in the frame in which it ends.
    static std::span<const Touch> GetTouches();
    static int GetTouchCount();
    static Touch GetTouch(int index);

    /// "Horizontal" and "Vertical" (the arrows and WASD: -1, 0 or 1), "Mouse X", "Mouse Y" (0.1 a
    /// pixel) and "Mouse ScrollWheel" (0.1 a notch). Any other name throws.
    static float GetAxis(std::string_view name);

    /// "Submit", "Cancel", "Horizontal" and "Vertical". Any other name throws.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
};

} // namespace Engine
