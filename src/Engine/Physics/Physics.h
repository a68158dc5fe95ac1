#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/LayerMasks.h"

inline namespace Engine {

struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Questions to the enabled colliders, triggers included. A ray does not hit a collider that holds
/// its origin, and hits a mesh from either side. Main thread.
class Physics {
public:
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITY,
                                             int layerMask = DefaultRaycastLayers);
    /// One hit for each collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITY,
                                              int layerMask = DefaultRaycastLayers);

    static std::vector<Handle<Collider>> OverlapSphere(Vector3 center, float radius,
                                                       int layerMask = AllLayers);
    static std::vector<Handle<Collider>> OverlapBox(Vector3 center, Vector3 halfSize,
                                                    Quaternion rotation = {},
                                                    int layerMask = AllLayers);
};

} // namespace Engine
