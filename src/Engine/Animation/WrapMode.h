#pragma once

#include "Engine/Base/EnumInfo.h"

inline namespace Engine {

/// What a clip does at its end.
enum class WrapMode {
    /// Stops on its last pose.
    Once,
    Loop,
    /// Plays backwards, then forwards again.
    PingPong,
    /// Holds its last pose, and counts as playing for ever.
    ClampForever,
};
ENUM_NAMES(WrapMode, Once, Loop, PingPong, ClampForever);

constexpr bool Repeats(WrapMode mode) {
    return mode == WrapMode::Loop || mode == WrapMode::PingPong;
}

} // namespace Engine
