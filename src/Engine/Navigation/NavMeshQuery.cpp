/*
 * Answers searches on a mesh that the constructor bakes. Each search first puts its starting point
 * onto the mesh through Locate and then gives Detour the polygon and position found. The buffers
 * for polygons hold polygonCount entries, enough for the whole mesh. Path and edge searches write
 * to the node pool of the one Detour query object, so although they are const, two must not run at
 * once.
 */
#include "Engine/Navigation/NavMeshQuery.h"

#include "Engine/Navigation/NavMeshBaker.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <new>

inline namespace Engine {
namespace {

/// Detour numbers its search nodes in 16 bits.
constexpr int MaxSearchNodes = 65535;

// The default filter admits polygons that have at least one flag, and the baker sets one on each.
const dtQueryFilter* Everywhere() {
    static const dtQueryFilter filter;
    return &filter;
}

Vector3 ToVector(const float* values) {
    return {values[0], values[1], values[2]};
}

// The distance counts from the caller's point, so it includes the way onto the mesh.
NavMeshHit HitAt(Vector3 position, Vector3 source) {
    return {position, Vector3::Distance(source, position)};
}

} // namespace

// With the defaults the reach is the larger of 2 and 0.5 + 2 * 0.25 = 1, so 2. The radius counts
// because the mesh ends that far before the real edge, where a walker may still stand.
NavMeshQuery::NavMeshQuery(const NavMeshSource& source)
    : mesh(BakeNavMesh(source)), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery),
      reach(std::max(source.agentHeight, source.agentRadius + 2 * source.cellSize)) {
    // The baker makes a mesh of a single tile, so this header describes all of it.
    const dtMeshHeader& header = *mesh->getTile(0)->header;
    bounds = Bounds::FromMinMax(ToVector(header.bmin), ToVector(header.bmax));
    polygonCount = header.polyCount;
    if (dtStatusFailed(query->init(mesh.get(), Clamp(polygonCount * 2, 16, MaxSearchNodes)))) {
        throw std::bad_alloc();
    }
}

std::optional<NavMeshHit> NavMeshQuery::Raycast(Vector3 source, Vector3 target) const {
    const std::optional<Place> start = Locate(source, reach);
    if (!start || !IsNavigable(target)) {
        return HitAt(source, source);
    }
    std::vector<dtPolyRef> crossed(polygonCount);
    int count = 0;
    float fraction = 0;
    Vector3 normal;
    query->raycast(start->polygon, &start->position.x, &target.x, Everywhere(), &fraction,
                   &normal.x, crossed.data(), &count, polygonCount);
    // Detour reports a huge fraction when the walk meets no wall.
    if (fraction > 1) {
        return std::nullopt;
    }
    // The straight line ignores the relief, so the point is put back onto the last polygon
    // crossed. A fraction of 0.25 between x = 2 and x = 10 gives x = 4.
    const Vector3 blocked = Vector3::Lerp(start->position, target, fraction);
    return HitAt(OntoPolygon(count > 0 ? crossed[count - 1] : start->polygon, blocked), source);
}

std::vector<Vector3> NavMeshQuery::CalculatePath(Vector3 source, Vector3 target) const {
    const std::optional<Place> start = Locate(source, reach);
    const std::optional<Place> end = Locate(target, reach);
    if (!start || !end) {
        return {};
    }
    std::vector<dtPolyRef> corridor(polygonCount);
    int length = 0;
    query->findPath(start->polygon, end->polygon, &start->position.x, &end->position.x,
                    Everywhere(), corridor.data(), &length, polygonCount);

    // Detour moves an end that the corridor does not reach onto the corridor's last polygon.
    std::vector<Vector3> corners(length + 1);
    int count = 0;
    // A corridor of n polygons has n - 1 borders to turn at, plus both ends, so n + 1 corners are
    // enough: 4 for 3 polygons. They are written as packed floats, so Vector3 must be exactly
    // three floats in size.
    query->findStraightPath(&start->position.x, &end->position.x, corridor.data(), length,
                            &corners[0].x, nullptr, nullptr, &count, length + 1);
    corners.resize(count);
    return corners;
}

std::optional<NavMeshHit> NavMeshQuery::SamplePosition(Vector3 source, float maxDistance) const {
    const std::optional<Place> place = Locate(source, maxDistance);
    return place ? std::optional(HitAt(place->position, source)) : std::nullopt;
}

std::optional<NavMeshHit> NavMeshQuery::FindClosestEdge(Vector3 source) const {
    const std::optional<Place> place = Locate(source, reach);
    if (!place) {
        return std::nullopt;
    }
    NavMeshHit edge;
    Vector3 normal;
    query->findDistanceToWall(place->polygon, &place->position.x, bounds.size.Magnitude(),
                              Everywhere(), &edge.distance, &edge.position.x, &normal.x);
    return edge;
}

std::optional<NavMeshQuery::Place> NavMeshQuery::Locate(Vector3 point, float maxDistance) const {
    // Written as a negation so that a NaN distance is refused along with negative ones.
    if (!IsNavigable(point) || !(maxDistance >= 0)) {
        return std::nullopt;
    }
    // Detour turns the box into grid numbers unchecked, so it must stay near the mesh.
    const float radius = maxDistance + MinDirectionLength;
    const Vector3 extents = Vector3::One() * radius;
    // On a mesh from x = 0 to 100, the point x = 5 with radius 10 searches from 0 to 15.
    const Bounds box = Bounds::FromMinMax(bounds.ClosestPoint(point - extents),
                                          bounds.ClosestPoint(point + extents));
    // A point far to one side of the mesh has both corners clamped to the same plane; the padding
    // gives that box some thickness.
    const Vector3 halfSize = box.GetExtents() + Vector3::One() * MinDirectionLength;
    std::vector<dtPolyRef> candidates(polygonCount);
    int count = 0;
    query->queryPolygons(&box.center.x, &halfSize.x, Everywhere(), candidates.data(), &count,
                         polygonCount);
    candidates.resize(count);

    std::optional<Place> nearest;
    float nearestDistance = radius;
    // The corners of the box lie farther away than the radius, so each candidate is measured
    // again. The first of two equally near polygons wins.
    for (const dtPolyRef polygon : candidates) {
        const Vector3 position = OntoPolygon(polygon, point);
        if (const float distance = Vector3::Distance(point, position); distance < nearestDistance) {
            nearest = {polygon, position};
            nearestDistance = distance;
        }
    }
    return nearest;
}

Vector3 NavMeshQuery::OntoPolygon(unsigned polygon, Vector3 point) const {
    Vector3 position = point;
    query->closestPointOnPoly(polygon, &point.x, &position.x, nullptr);
    return position;
}

} // namespace Engine
