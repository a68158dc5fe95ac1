#pragma once

#include "Engine/Navigation/NavMeshSource.h"

#include <memory>

class dtNavMesh;

inline namespace Engine {

/// Works out where a walker can stand, as convex polygons. Throws when the source is malformed,
/// too large for its cell size, or leaves nowhere to stand.
std::shared_ptr<const dtNavMesh> BakeNavMesh(const NavMeshSource& source);

} // namespace Engine
