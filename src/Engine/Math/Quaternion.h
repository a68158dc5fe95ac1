#pragma once

#include "Engine/Math/Vector3.h"

inline namespace Engine {

/// A rotation. Angles are in degrees; Euler angles apply z, then x, then y. Degenerate input (a
/// zero axis or direction, parallel directions) gives a valid rotation, never NaN.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(Vector3 angles);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    /// Turns z to `forward`, and y as near to `up` as that allows.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

    /// The shortest turn between two directions.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Applies `q` first.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Quaternion& operator*=(Quaternion q) { return *this = *this * q; }

    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 swing = Vector3::Cross(axis, v) * 2;
        return v + swing * w + Vector3::Cross(axis, swing);
    }

    /// Approximate (to about a sixth of a degree); `Equals` is exact.
    constexpr bool operator==(Quaternion q) const { return Dot(*this, q) > 1 - 1e-6f; }
    constexpr bool Equals(Quaternion q) const {
        return x == q.x && y == q.y && z == q.z && w == q.w;
    }

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    /// The identity when the length is zero or not finite.
    Quaternion Normalized() const;

    /// Each within 0..360. Of the two answers, the one whose x is within 90 degrees of level.
    Vector3 EulerAngles() const;

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Angle(Quaternion a, Quaternion b);

    /// The interpolations take the shorter way round.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t) {
        return SlerpUnclamped(from, to, Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
};

} // namespace Engine
