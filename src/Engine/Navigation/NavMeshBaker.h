#pragma once

#include "Engine/Navigation/NavMeshSource.h"

#include <memory>

class dtNavMesh;

inline namespace Engine {

/// Recast and Detour check no number, and overflow on those far beyond any level.
inline bool IsNavigable(Vector3 point) {
    return point.Magnitude() < 1e6f;
}

/// Works out where a walker can stand, as convex polygons. Throws when the source is malformed,
/// too large for its cell size, or leaves nowhere to stand.
std::shared_ptr<const dtNavMesh> BakeNavMesh(const NavMeshSource& source);

} // namespace Engine
