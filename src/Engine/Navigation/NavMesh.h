#pragma once

#include "Engine/Navigation/NavMeshQuery.h"

inline namespace Engine {

/// Searches on the navigation mesh of the current `NavMeshSurface`. A point within about a walker's
/// height of the mesh counts as on it; without a surface no point is. Main thread.
class NavMesh {
public:
    /// Where a straight walk is blocked; nothing when it is free. A walk that does not begin on
    /// the mesh is blocked where it begins.
    static std::optional<NavMeshHit> Raycast(Vector3 source, Vector3 target);

    /// The corners of a short way, both ends included. When the target cannot be reached it ends
    /// near it. Empty when either point is off the mesh.
    static std::vector<Vector3> CalculatePath(Vector3 source, Vector3 target);

    /// The nearest point of the mesh.
    static std::optional<NavMeshHit> SamplePosition(Vector3 source, float maxDistance);

    static std::optional<NavMeshHit> FindClosestEdge(Vector3 source);
};

} // namespace Engine
