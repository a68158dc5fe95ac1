#pragma once

#include "Engine/Navigation/NavMeshSource.h"

#include <memory>

class dtNavMesh;
class dtNavMeshQuery;

inline namespace Engine {

/// A place on a navigation mesh, and how far it is from where the query began.
struct NavMeshHit {
    Vector3 position;
    float distance = 0;
};

/// A baked navigation mesh and the searches on it; `NavMesh` describes them.
class NavMeshQuery {
public:
    explicit NavMeshQuery(const NavMeshSource& source);

    std::optional<NavMeshHit> Raycast(Vector3 source, Vector3 target) const;
    std::vector<Vector3> CalculatePath(Vector3 source, Vector3 target) const;
    std::optional<NavMeshHit> SamplePosition(Vector3 source, float maxDistance) const;
    std::optional<NavMeshHit> FindClosestEdge(Vector3 source) const;

private:
    struct Place {
        unsigned polygon = 0;
        Vector3 position;
    };

    std::optional<Place> Locate(Vector3 point, float maxDistance) const;
    Vector3 OntoPolygon(unsigned polygon, Vector3 point) const;

    std::shared_ptr<const dtNavMesh> mesh;
    std::shared_ptr<dtNavMeshQuery> query;
    Bounds bounds;
    int polygonCount;
    /// How far off the mesh a walk may begin or end.
    float reach;
};

} // namespace Engine
