#pragma once

#include "Engine/Base/EnumInfo.h"
#include "Engine/Base/RefCounted.h"
#include "Engine/Math/Vector2.h"

inline namespace Engine {

/// What a handler is told of an event.
class BaseEventData : public RefCounted {
public:
    /// Marks the event as dealt with, so that the same input causes no further events.
    void Use() { used = true; }
    bool IsUsed() const { return used; }
    void Reset() { used = false; }

private:
    bool used = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };
ENUM_NAMES(MoveDirection, Left, Up, Right, Down, None);

/// A push on the navigation axes.
class AxisEventData : public BaseEventData {
public:
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;

    /// `moveDir` as a unit vector; zero for none.
    Vector2 GetStep() const;
};

} // namespace Engine
