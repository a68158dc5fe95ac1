/*
 * Builds transforms and projections column by column, and multiplies and inverts them. Inverse and
 * Determinant go through glm in double precision; the rest works in floats.
 */
#include "Engine/Math/Matrix4x4.h"

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

inline namespace Engine {
namespace {

// In double precision the determinant of a tiny or huge scale neither vanishes nor overflows.
glm::dmat4 Widen(const Matrix4x4& matrix) {
    glm::dmat4 wide;
    for (int i = 0; i < 16; ++i) {
        // Both types store columns first: element 6 is column 1, row 2.
        wide[i / 4][i % 4] = matrix.m[i];
    }
    return wide;
}

} // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const auto [x, y, z, w] = rotation;
    // The columns are the rotated axes, which holds only for a unit quaternion. For 90 degrees
    // about z, z and w are about 0.7071 and right becomes (0, 1, 0).
    const Vector4 right{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)};
    const Vector4 up{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)};
    const Vector4 forward{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)};
    return FromColumns(right * scale.x, up * scale.y, forward * scale.z,
                       Vector4::FromXYZ(position, 1));
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float near, float far) {
    // A field of view of 90 degrees gives a zoom of 1. Equal near and far planes would divide by
    // zero below.
    const float zoom = 1 / std::tan(ToRadians(fieldOfView) / 2);
    const float depth = far - near;
    return FromColumns({zoom / aspect, 0, 0, 0}, {0, zoom, 0, 0}, {0, 0, -(far + near) / depth, -1},
                       {0, 0, -2 * far * near / depth, 0});
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float near,
                           float far) {
    const Vector3 size{right - left, top - bottom, far - near};
    const Vector3 offset{(right + left) / size.x, (top + bottom) / size.y, (far + near) / size.z};
    // Scaling comes before the offset: with left 0 and right 800, x = 800 scales to 2 and moves to
    // 1.
    return TRS(-offset, {}, {2 / size.x, 2 / size.y, -2 / size.z});
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
    // Each column of the product is the other matrix's column transformed by this one.
    return FromColumns(*this * other.GetColumn(0), *this * other.GetColumn(1),
                       *this * other.GetColumn(2), *this * other.GetColumn(3));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * Vector4::FromXYZ(point, 1);
    return result.w == 0 ? Vector3::Zero() : result.XYZ() / result.w;
}

Matrix4x4 Matrix4x4::Inverse() const {
    const glm::dmat4 wide = glm::inverse(Widen(*this));
    Matrix4x4 inverse;
    for (int i = 0; i < 16; ++i) {
        inverse.m[i] = static_cast<float>(wide[i / 4][i % 4]);
        // A singular matrix divides by a zero determinant. One non-finite element discards the
        // whole result, so callers never get a partly valid inverse.
        if (!std::isfinite(inverse.m[i])) {
            return Zero();
        }
    }
    return inverse;
}

float Matrix4x4::Determinant() const {
    return static_cast<float>(glm::determinant(Widen(*this)));
}

} // namespace Engine
