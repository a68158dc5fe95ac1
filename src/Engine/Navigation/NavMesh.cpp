/*
 * Each search fetches the current surface's mesh anew through NavMeshSurface::FindCurrent and
 * forwards to it, so an answer follows whichever surface is enabled at the time.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Engine/Navigation/NavMeshSurface.h"

inline namespace Engine {

std::optional<NavMeshHit> NavMesh::Raycast(Vector3 source, Vector3 target) {
    const NavMeshQuery* mesh = NavMeshSurface::FindCurrent();
    // Without a mesh the walk counts as blocked at its start, at distance 0, because an empty
    // result would mean a free way.
    return mesh ? mesh->Raycast(source, target) : NavMeshHit{source};
}

std::vector<Vector3> NavMesh::CalculatePath(Vector3 source, Vector3 target) {
    const NavMeshQuery* mesh = NavMeshSurface::FindCurrent();
    return mesh ? mesh->CalculatePath(source, target) : std::vector<Vector3>();
}

std::optional<NavMeshHit> NavMesh::SamplePosition(Vector3 source, float maxDistance) {
    const NavMeshQuery* mesh = NavMeshSurface::FindCurrent();
    return mesh ? mesh->SamplePosition(source, maxDistance) : std::nullopt;
}

std::optional<NavMeshHit> NavMesh::FindClosestEdge(Vector3 source) {
    const NavMeshQuery* mesh = NavMeshSurface::FindCurrent();
    return mesh ? mesh->FindClosestEdge(source) : std::nullopt;
}

} // namespace Engine
