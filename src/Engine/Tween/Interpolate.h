#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Rect.h"

#include <limits>
#include <string>
#include <type_traits>

inline namespace Engine {

/// The value at `t` of the way from one to the other; `t` may leave 0..1. Integers are rounded, and
/// stop at the limits of their type.
template <class T>
T Interpolate(const T& from, const T& to, float t) {
    if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        const auto exact = Interpolate<long double>(from, to, t);
        return static_cast<T>(Clamp<long double>(std::round(exact), Limits::min(), Limits::max()));
    } else {
        return from + (to - from) * t;
    }
}

inline Quaternion Interpolate(Quaternion from, Quaternion to, float t) {
    return Quaternion::SlerpUnclamped(from, to, t);
}

Rect Interpolate(const Rect& from, const Rect& to, float t);
RectOffset Interpolate(const RectOffset& from, const RectOffset& to, float t);

/// Types `to` over `from`, a character at a time.
std::string Interpolate(const std::string& from, const std::string& to, float t);

} // namespace Engine
