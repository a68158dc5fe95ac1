/*
 * Treats four floats as one vector, with w taking part in sums, products, lengths and comparisons
 * just like the rest. Only FromXYZ and XYZ set w apart, when a vector passes from three components
 * to four and back. Code that uses w as a homogeneous coordinate must therefore watch what
 * arithmetic does to it.
 */
#pragma once

#include "Engine/Math/Vector3.h"

inline namespace Engine {

/// Four numbers: a homogeneous point, a shader value, the borders of a sprite.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    // An axis other than 0, 1 or 2 means w.
    constexpr float& operator[](int axis) {
        return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w;
    }
    constexpr float operator[](int axis) const {
        return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w;
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    // Adds w too: two points with w = 1 sum to w = 2, while their difference has w = 0, as a
    // direction does.
    constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
    constexpr Vector4& operator+=(Vector4 v) { return *this = *this + v; }
    constexpr Vector4& operator-=(Vector4 v) { return *this = *this - v; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }

    /// Approximate; `Equals` is exact.
    constexpr bool operator==(Vector4 v) const {
        // A difference in w alone is enough to make two vectors unequal.
        return (*this - v).SqrMagnitude() < SqrEqualityTolerance;
    }
    constexpr bool Equals(Vector4 v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }

    bool IsFinite() const {
        return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w);
    }
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// Zero for a vector too short to have a direction.
    Vector4 Normalized() const {
        const float length = Magnitude();
        // Divides by the length over all four components, so the xyz part is generally not of unit
        // length: (3, 0, 0, 4) becomes (0.6, 0, 0, 0.8).
        return length > MinDirectionLength ? *this / length : Zero();
    }

    static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // When both have the same w it cancels, leaving the distance between the xyz parts.
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) {
        return from + (to - from) * t;
    }
    static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) {
        return LerpUnclamped(from, to, Clamp01(t));
    }

    // In homogeneous use, w = 1 makes a point that translation moves and w = 0 a direction that it
    // does not.
    static constexpr Vector4 FromXYZ(Vector3 v, float w) { return {v.x, v.y, v.z, w}; }
    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), so a projected point needs its
    // division by w first.
    constexpr Vector3 XYZ() const { return {x, y, z}; }
};

} // namespace Engine
