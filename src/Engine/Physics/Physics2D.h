#pragma once

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/LayerMasks.h"

inline namespace Engine {

struct RaycastHit2D {
    Handle<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
};

/// Questions to the enabled 2D colliders. Main thread.
class Physics2D {
public:
    /// A ray that begins inside a collider hits it there, even one without a direction.
    static std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction,
                                               float maxDistance = INFINITY,
                                               int layerMask = DefaultRaycastLayers);

    /// The oldest collider that holds the point.
    static Handle<Collider2D> OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
};

} // namespace Engine
