/*
 * Gives space vectors their arithmetic, products and interpolation, with results returned by value
 * and only the compound assignments and the mutable index changing a vector in place. Cross and
 * Dot carry the geometry: angles take both, projections take Dot with a normalised direction.
 * Quaternion, Ray and Plane build on these functions, and Vector2 borrows some by way of FromXY
 * and XY, so a change to a degenerate case here reaches them too.
 */
#pragma once

#include "Engine/Math/Vector2.h"

inline namespace Engine {

/// A point or direction in left-handed space: x right, y up, z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    // An axis other than 0 or 1 means z, so no index reads outside the struct.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }

    /// Approximate; `Equals` is exact.
    constexpr bool operator==(Vector3 v) const {
        // An absolute tolerance of about 1e-5 in distance, not scaled to the vectors: tiny vectors
        // all equal Zero, and far from the origin neighbouring floats may already differ by more.
        return (*this - v).SqrMagnitude() < SqrEqualityTolerance;
    }
    constexpr bool Equals(Vector3 v) const { return x == v.x && y == v.y && z == v.z; }

    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// Zero for a vector too short to have a direction.
    Vector3 Normalized() const {
        const float length = Magnitude();
        // Callers can test the result against Zero to detect a missing direction, as
        // Quaternion::LookRotation does. A NaN length ends up here as zero too.
        return length > MinDirectionLength ? *this / length : Zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        // A NaN in `b` fails the comparison, so the component of `a` is kept; a NaN in `a` stays.
        return {b.x < a.x ? b.x : a.x, b.y < a.y ? b.y : a.y, b.z < a.z ? b.z : a.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {b.x > a.x ? b.x : a.x, b.y > a.y ? b.y : a.y, b.z > a.z ? b.z : a.z};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Not limited to the segment: a t below 0 or above 1 extrapolates.
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
        return from + (to - from) * t;
    }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
        return LerpUnclamped(from, to, Clamp01(t));
    }
    // Swapping the arguments flips the sign. Right crossed with Up gives (0, 0, 1), which is
    // Forward. Parallel vectors give zero, and otherwise the length is the product of both lengths
    // and the sine between them.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    // Shortens a vector longer than maxLength and returns others unchanged.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);

    /// In degrees, 0..180; 0 when either has no direction.
    static float Angle(Vector3 from, Vector3 to);

    /// Positive for the turn that `Quaternion::AngleAxis` makes about `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

    static Vector3 Project(Vector3 v, Vector3 onto);
    // Takes away the part along the normal: (1, 2, 3) with normal Up leaves (1, 0, 3). A normal
    // with no direction removes nothing, so `v` comes back as it was.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }

    static constexpr Vector3 FromXY(Vector2 v, float z = 0) { return {v.x, v.y, z}; }
    constexpr Vector2 XY() const { return {x, y}; }
    // The y of the result holds this vector's z, so it is a position on the ground plane seen from
    // above.
    constexpr Vector2 XZ() const { return {x, z}; }
};

} // namespace Engine
