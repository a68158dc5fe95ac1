/*
 * Gives the direction of a move as a unit vector, with zero for anything but the four directions.
 */
#include "Engine/UI/Events/BaseEventData.h"

inline namespace Engine {

Vector2 AxisEventData::GetStep() const {
    switch (moveDir) {
    case MoveDirection::Left: return Vector2::Left();
    case MoveDirection::Up: return Vector2::Up();
    case MoveDirection::Right: return Vector2::Right();
    case MoveDirection::Down: return Vector2::Down();
    default: return {};
    }
}

} // namespace Engine
