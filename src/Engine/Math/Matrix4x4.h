#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector4.h"

inline namespace Engine {

/// Transforms column vectors: `a * b` applies `b` first. The identity by default.
struct Matrix4x4 {
    /// Column after column, as OpenGL takes it.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 Identity() { return {}; }
    static constexpr Matrix4x4 Zero() { return {{0}}; }
    static constexpr Matrix4x4 FromColumns(Vector4 a, Vector4 b, Vector4 c, Vector4 d) {
        return {{a.x, a.y, a.z, a.w, b.x, b.y, b.z, b.w, c.x, c.y, c.z, c.w, d.x, d.y, d.z, d.w}};
    }

    /// Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset) { return TRS(offset, {}, Vector3::One()); }
    static Matrix4x4 Rotate(Quaternion rotation) { return TRS({}, rotation, Vector3::One()); }
    static Matrix4x4 Scale(Vector3 scale) { return TRS({}, {}, scale); }

    /// The projections are OpenGL's: the eye looks along -z, so a view matrix flips z, and depth
    /// maps to -1..1. The field of view is vertical, in degrees.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float near, float far);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);

    /// Rows and columns are not checked.
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vector4 GetColumn(int i) const {
        return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]};
    }
    constexpr Vector4 GetRow(int i) const { return {m[i], m[i + 4], m[i + 8], m[i + 12]}; }
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    constexpr bool operator==(const Matrix4x4&) const = default;

    Matrix4x4 operator*(const Matrix4x4& other) const;
    constexpr Vector4 operator*(Vector4 v) const {
        return GetColumn(0) * v.x + GetColumn(1) * v.y + GetColumn(2) * v.z + GetColumn(3) * v.w;
    }

    /// Leaves out the translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return GetColumn(0).XYZ() * v.x + GetColumn(1).XYZ() * v.y + GetColumn(2).XYZ() * v.z;
    }

    /// For matrices without perspective.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
        return MultiplyVector(point) + GetPosition();
    }

    /// With the perspective division; zero for a point that maps to infinity.
    Vector3 MultiplyPoint(Vector3 point) const;

    /// All zeros when there is no inverse.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const { return FromColumns(GetRow(0), GetRow(1), GetRow(2), GetRow(3)); }
    float Determinant() const;
};

} // namespace Engine
