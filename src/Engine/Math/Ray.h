#pragma once

#include "Engine/Math/Vector3.h"

#include <optional>

inline namespace Engine {

/// A half-line. The constructor normalises the direction, so distances along it are true ones.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The points p with Dot(normal, p) + distance = 0. The constructors normalise the normal.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;

    Plane() = default;
    Plane(Vector3 normal, float distance) : normal(normal.Normalized()), distance(distance) {}
    Plane(Vector3 normal, Vector3 point)
        : Plane(normal, -Vector3::Dot(normal.Normalized(), point)) {}

    /// Positive on the side that the normal points to.
    constexpr float GetDistanceToPoint(Vector3 point) const {
        return Vector3::Dot(normal, point) + distance;
    }

    /// How far along the ray the plane lies; nothing when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const {
        const float along = -GetDistanceToPoint(ray.origin) / Vector3::Dot(normal, ray.direction);
        return along >= 0 && std::isfinite(along) ? std::optional(along) : std::nullopt;
    }
};

} // namespace Engine
