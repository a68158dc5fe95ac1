#pragma once

#include "Engine/Base/Collections.h"
#include "GamePlay/WorldMap/FindWayPathLine.h"
#include "GamePlay/WorldMap/FindWayPoint.h"

#include <string>

/// The routes of a road graph: for each pair of way points one shortest route, under the key
/// "<a>_<b>" of whichever way round it was found first. Main thread.
///
/// Way points hold their neighbours, so a graph would keep itself. The map owns the links of the
/// way points that it keeps and of those they lead to: when it ends, or is given other way
/// points, it unlinks each one that it no longer reaches.
class FindWayMap final : public RefCounted {
public:
    using PathMap = Dictionary<std::string, Ref<FindWayPathLine>>;

    ~FindWayMap() override;

    /// Keeps the way points and finds the routes between them: every simple path from every way
    /// point in turn, so a graph must stay small.
    void ResolvePathMap(std::vector<Ref<FindWayPoint>> allPoints);

    /// Keeps `path` from `startId` to `endId` when no route between the two is known, or in place
    /// of a strictly longer one; a longer one known the other way round gives way to the reverse
    /// of `path`.
    void AddPointMap(int startId, int endId, const Ref<FindWayPathLine>& path);

    /// The route stored under "<startId>_<endId>", or a reversed copy of the one stored the other
    /// way round; else null, with an error in the log.
    Ref<FindWayPathLine> GetPathLine(int startId, int endId) const;

    /// The id of the way point whose middle lies nearest to `position`, the first of equally near
    /// ones; -1 without way points.
    int FindNearByPosition(Vector3 position) const;
    /// The route between the way points nearest to the two positions; null when that is one way
    /// point.
    Ref<FindWayPathLine> FindPathLine(Vector3 startPos, Vector3 endPos) const;

    const Ref<PathMap>& GetPathMap() const { return pathMap; }
    /// Null empties the table.
    void SetPathMap(Ref<PathMap> m);
    void SetAllFindWayPoints(std::vector<Ref<FindWayPoint>> t) { Keep(std::move(t)); }

private:
    /// Takes `points` in place of the way points it had, and unlinks those it no longer reaches.
    void Keep(std::vector<Ref<FindWayPoint>> points);
    /// As `AddPointMap`, for a route of `length` that `make` builds only when it is kept.
    template <class Make>
    void Offer(int startId, int endId, float length, const Make& make);
    void WalkFrom(const FindWayPoint& start);

    Ref<PathMap> pathMap = MakeRef<PathMap>();
    std::vector<Ref<FindWayPoint>> allFindWayPoints;
};
