/*
 * Turns SDL events into the engine's input events. `ToInputEvent` picks the case by event type,
 * and helpers translate keys, buttons and fingers. Positions from mouse and touch both become
 * fractions of the window and then points in the render resolution.
 */
#include "Engine/Render/SdlInput.h"

#include "Engine/Render/Screen.h"

#include <SDL_events.h>

inline namespace Engine {

namespace {

// Keys whose SDL codes lie outside the two ranges that `ToKeyCode` computes.
constexpr std::pair<SDL_Keycode, KeyCode> specialKeys[] = {
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_F13, KeyCode::F13},
    {SDLK_F14, KeyCode::F14},
    {SDLK_F15, KeyCode::F15},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_AC_BACK, KeyCode::Escape},
};

KeyCode ToKeyCode(SDL_Keycode key) {
    // Up to Delete, SDL's codes are ASCII, and the cast needs `KeyCode` to use the same numbers.
    if (key >= 0 && key <= SDLK_DELETE) {
        return static_cast<KeyCode>(key);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // Both sides must number F1 to F12 in sequence: F3 is `KeyCode::F1` plus 2.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    for (const auto& [sdlKey, keyCode] : specialKeys) {
        if (sdlKey == key) {
            return keyCode;
        }
    }
    return KeyCode::None;
}

/// From fractions of the window, measured from its top left.
Vector2 ToScreenPoint(float x, float y) {
    // Turns y to run upwards: at 1280 by 720, the fractions (0.25, 0.25) give (320, 540).
    return Vector2::Scale({x, 1 - y}, Screen::GetSize());
}

std::optional<InputEvent> ToButtonEvent(const SDL_MouseButtonEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    // SDL counts left, middle, right from 1, while here right comes before middle. Further buttons
    // give no event.
    switch (event.button) {
    case SDL_BUTTON_LEFT: return MouseButtonEvent{0, isDown};
    case SDL_BUTTON_RIGHT: return MouseButtonEvent{1, isDown};
    case SDL_BUTTON_MIDDLE: return MouseButtonEvent{2, isDown};
    default: return std::nullopt;
    }
}

std::optional<InputEvent> ToTouchEvent(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A touch pad already moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return std::nullopt;
    }
    // Negative ids are left to the mouse's buttons.
    const auto fingerId = static_cast<int>(event.fingerId & INT_MAX);
    return TouchEvent{fingerId, phase, ToScreenPoint(event.x, event.y)};
}

} // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
    case SDL_KEYDOWN: return KeyEvent{ToKeyCode(event.key.keysym.sym), true};
    case SDL_KEYUP: return KeyEvent{ToKeyCode(event.key.keysym.sym), false};
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_MOUSEMOTION:
        // The added 1 makes up for the flip: in a window 720 high, the bottom row 719 gives 0 and
        // the top row gives 719/720. `windowSize` must not be zero.
        return MouseMoveEvent{ToScreenPoint(static_cast<float>(event.motion.x) / windowSize.x,
                                            static_cast<float>(event.motion.y + 1) / windowSize.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return ToButtonEvent(event.button);
    case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    // SDL gives finger positions as fractions already, so the window's size is not needed.
    case SDL_FINGERDOWN: return ToTouchEvent(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION: return ToTouchEvent(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP: return ToTouchEvent(event.tfinger, TouchPhase::Ended);
    default: return std::nullopt;
    }
}

} // namespace Engine
