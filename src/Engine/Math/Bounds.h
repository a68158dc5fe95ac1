#pragma once

#include "Engine/Math/Ray.h"

inline namespace Engine {

struct Matrix4x4;

/// An axis-aligned box, its faces included. `Bounds{center, size}` takes the whole size.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
        return {(min + max) / 2, max - min};
    }

    constexpr Vector3 GetExtents() const { return size / 2; }
    constexpr Vector3 GetMin() const { return center - GetExtents(); }
    constexpr Vector3 GetMax() const { return center + GetExtents(); }

    void Encapsulate(Vector3 point) { Encapsulate(Bounds{point, {}}); }
    void Encapsulate(const Bounds& other);

    bool Contains(Vector3 point) const { return Intersects({point, {}}); }
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;

    /// How far along the ray it enters the box: 0 from inside, nothing when it misses.
    std::optional<float> Raycast(const Ray& ray) const;

    /// The box around this one after an affine transformation.
    Bounds Transformed(const Matrix4x4& matrix) const;

    constexpr bool operator==(const Bounds&) const = default;
};

} // namespace Engine
