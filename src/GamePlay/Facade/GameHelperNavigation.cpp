/*
 * Wraps navigation mesh queries and grid searches behind static calls that keep no state. Mesh
 * results arrive as optionals and are turned into a fallback value, often with a success flag,
 * while grid searches are passed straight through to AStar and JPS.
 */
#include "GamePlay/Facade/GameHelper.h"

#include "Core.Runtime/Map/AStar.h"
#include "Core.Runtime/Map/JPS.h"
#include "Engine/Navigation/NavMesh.h"

// Navigation and grid searches

Vector3 GameHelper::RacastNavMesh(Vector3 source, Vector3 destination) {
    const std::optional<NavMeshHit> hit = NavMesh::Raycast(source, destination);
    return hit ? hit->position : source;
}

// An empty corner list becomes nullopt, so a returned path has at least one corner.
std::optional<std::vector<Vector3>> GameHelper::CalculatePath(Vector3 source, Vector3 target) {
    std::vector<Vector3> corners = NavMesh::CalculatePath(source, target);
    return corners.empty() ? std::nullopt : std::optional(std::move(corners));
}

// The output is written on failure too, as zero, so test the result before using the position.
bool GameHelper::SamplePosition(Vector3 source, float maxDistance, Vector3& position) {
    const std::optional<NavMeshHit> hit = NavMesh::SamplePosition(source, maxDistance);
    position = hit ? hit->position : Vector3::Zero();
    return hit.has_value();
}

bool GameHelper::FindClosestEdge(Vector3 source, float& distance) {
    const std::optional<NavMeshHit> hit = NavMesh::FindClosestEdge(source);
    distance = hit ? hit->distance : 0;
    return hit.has_value();
}

bool GameHelper::Raycast(Vector3 source, Vector3 target, Vector3& position) {
    const std::optional<NavMeshHit> hit = NavMesh::Raycast(source, target);
    position = hit ? hit->position : target;
    return hit.has_value();
}

Ref<List<int>> GameHelper::GetAStarPath(std::span<const int> grid, int sourceIndex, int targetIndex,
                                        int sizeX, int sizeY, int mask, bool straight) {
    return AStar::GetPath(grid, sourceIndex, targetIndex, sizeX, sizeY, mask, straight);
}

Ref<List<int>> GameHelper::FindPath(std::span<const int> grid, int width, int startIndex,
                                    int targetIndex, int walkMask, bool goStraight) {
    return JPS::SearchPath(grid, width, startIndex, targetIndex, walkMask, goStraight);
}
