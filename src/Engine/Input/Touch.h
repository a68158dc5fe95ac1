/*
 * Describes one finger on the screen: its id, the phase it is in, its position and its recent
 * movement.
 */
#pragma once

#include "Engine/Base/EnumInfo.h"
#include "Engine/Math/Vector2.h"

inline namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
ENUM_NAMES(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Since the last frame.
    Vector2 deltaPosition;
};

} // namespace Engine
