/*
 * Answers point and ray questions by testing the enabled colliders one after another, so the cost
 * grows with their number. A raycast first asks about its origin and looks for crossings ahead
 * only if no collider holds it.
 */
#include "Engine/Physics/Physics2D.h"

inline namespace Engine {

std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance,
                                               int layerMask) {
    const Vector2 heading = direction.Normalized();
    if (const Handle<Collider2D> around = OverlapPoint(origin, layerMask)) {
        return RaycastHit2D{around, origin, -heading};
    }
    if (heading == Vector2::Zero()) {
        return std::nullopt;
    }
    std::optional<RaycastHit2D> nearest;
    for (Collider2D* collider : Collider2D::GetEnabled()) {
        if (!IsInLayers(*collider, layerMask)) {
            continue;
        }
        const auto crossing = collider->FindCrossing(origin, heading);
        if (crossing && crossing->distance <= maxDistance) {
            // The limit shrinks to each accepted hit: with crossings at 7, 3 and 5, the last fails
            // 5 <= 3. At equal distances the later collider wins.
            maxDistance = crossing->distance;
            nearest = {collider, origin + heading * maxDistance, crossing->normal, maxDistance};
        }
    }
    return nearest;
}

Handle<Collider2D> Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    for (Collider2D* collider : Collider2D::GetEnabled()) {
        if (IsInLayers(*collider, layerMask) && collider->OverlapPoint(point)) {
            return collider;
        }
    }
    return nullptr;
}

} // namespace Engine
