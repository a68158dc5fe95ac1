/*
 * Merges, tests and transforms axis-aligned boxes, mostly through their minimum and maximum
 * corners, one axis at a time.
 */
#include "Engine/Math/Bounds.h"

#include "Engine/Math/Matrix4x4.h"

#include <algorithm>
#include <cmath>
#include <limits>

inline namespace Engine {

void Bounds::Encapsulate(const Bounds& other) {
    *this =
        FromMinMax(Vector3::Min(GetMin(), other.GetMin()), Vector3::Max(GetMax(), other.GetMax()));
}

// Differences of exactly zero pass, so boxes that merely touch intersect; Contains relies on this
// for points on a face.
bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 below = other.GetMax() - GetMin();
    const Vector3 above = GetMax() - other.GetMin();
    return below.x >= 0 && below.y >= 0 && below.z >= 0 && above.x >= 0 && above.y >= 0 &&
           above.z >= 0;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Vector3::Min(Vector3::Max(point, GetMin()), GetMax());
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    const Vector3 toMin = GetMin() - ray.origin;
    const Vector3 toMax = GetMax() - ray.origin;
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (const float speed = ray.direction[axis]; speed != 0) {
            // Keeps the latest entry and the earliest exit over the axes. From x = 0 at speed 2, a
            // box from 4 to 8 gives 2 and 4. Since enter starts at 0, boxes behind the origin
            // miss.
            enter = std::max(enter, (speed > 0 ? toMin : toMax)[axis] / speed);
            leave = std::min(leave, (speed > 0 ? toMax : toMin)[axis] / speed);
        } else if (toMin[axis] > 0 || toMax[axis] < 0) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    // Spelled out by component: a loop over indexed components keeps its branches.
    const auto reach = [&](int row) {
        // Absolute values keep opposite signs from cancelling: a 2 by 4 by 6 box turned 90 degrees
        // about z becomes 4 by 2 by 6.
        return std::abs(matrix(row, 0) * size.x) + std::abs(matrix(row, 1) * size.y) +
               std::abs(matrix(row, 2) * size.z);
    };
    return {matrix.MultiplyPoint3x4(center), {reach(0), reach(1), reach(2)}};
}

} // namespace Engine
