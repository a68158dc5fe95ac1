#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Support/Frames.h"

/// Positions are the immediate-mode GUI's: pixels from the top left.
namespace Testing {

inline void PointAtGui(float x, float y) {
    Input::Post(MouseMoveEvent{{x, Screen::GetSize().y - y}});
    RunFrames();
}

inline void HoldGui(bool isDown) {
    Input::Post(MouseButtonEvent{0, isDown});
    RunFrames(2);
}

inline void ClickGui(float x, float y) {
    PointAtGui(x, y);
    HoldGui(true);
    HoldGui(false);
}

} // namespace Testing
