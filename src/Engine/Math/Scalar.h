#pragma once

#include <climits>
#include <cmath>

inline namespace Engine {

inline constexpr float Pi = 3.14159265358979f;

/// Vectors and colours are equal when the square of their difference is under this.
inline constexpr float SqrEqualityTolerance = 1e-10f;

/// A vector no longer than this has no direction.
inline constexpr float MinDirectionLength = 1e-5f;

constexpr float ToRadians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float ToDegrees(float radians) {
    return radians * (180 / Pi);
}

/// Unlike std::clamp, defined for every input: NaN gives `min`, and `min` is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return !(value >= min) ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero too.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// How far `value` lies from `from` to `to`, within 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta);

/// Wraps into 0..length; 0 when the length is 0.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to the other, within -180..180 degrees.
float DeltaAngle(float from, float to);

/// One step of a critically damped spring that arrives in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

/// Equal to about six significant digits.
bool Approximately(float a, float b);

/// The conversions to int saturate, and turn NaN into 0, where a cast would be undefined.
constexpr int TruncateToInt(double value) {
    if (value != value) {
        return 0;
    }
    return static_cast<int>(Clamp<double>(value, INT_MIN, INT_MAX));
}
inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

} // namespace Engine
