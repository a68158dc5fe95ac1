/*
 * Gives plane vectors their arithmetic, comparison and interpolation as small inline functions on
 * values. Lengths, distances and both equality tests' tolerance build on Dot through SqrMagnitude,
 * except that Equals compares the fields directly. The functions that work through Vector3 are
 * only declared here, because Vector3.h includes this header and cannot be included back.
 */
#pragma once

#include "Engine/Math/Scalar.h"

inline namespace Engine {

/// A point or direction in a plane: x right, y up.
struct Vector2 {
    // With no constructors this is an aggregate, so the brace lists below depend on x coming
    // before y.
    float x = 0;
    float y = 0;

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }

    // An axis other than 0 means y, so no index reads outside the struct.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    // The compound forms go through the plain operators, so a change to those carries over.
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }

    /// Approximate; `Equals` is exact.
    constexpr bool operator==(Vector2 v) const {
        // The tolerance is on the squared distance, so points under about 1e-5 apart are equal,
        // whatever their size. Such equality does not chain: a may equal b and b equal c while a
        // differs from c. NaN equals nothing.
        return (*this - v).SqrMagnitude() < SqrEqualityTolerance;
    }
    constexpr bool Equals(Vector2 v) const { return x == v.x && y == v.y; }

    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
    // Needs no square root, which is enough for comparing lengths.
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const {
        const float length = Magnitude();
        // A NaN length fails this test as well and gives zero.
        return length > MinDirectionLength ? *this / length : Zero();
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        // Picks each component on its own, so the result may be neither input: (1, 5) and (3, 2)
        // give (1, 2).
        return {b.x < a.x ? b.x : a.x, b.y < a.y ? b.y : a.y};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {b.x > a.x ? b.x : a.x, b.y > a.y ? b.y : a.y};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // A t outside 0..1 carries on past the ends: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) {
        return from + (to - from) * t;
    }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
        return LerpUnclamped(from, to, Clamp01(t));
    }

    /// Positive when `b` lies anticlockwise of `a`.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    // Lands on the target exactly once it is within maxDistance.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);

    /// In degrees, 0..180; 0 when either has no direction.
    static float Angle(Vector2 from, Vector2 to);

    /// Anticlockwise is positive.
    static float SignedAngle(Vector2 from, Vector2 to);
};

} // namespace Engine
