/*
 * Fills and queries a table that holds the shortest known route for each pair of way points.
 * Resolving walks the graph from each kept way point and offers each path it meets to the table,
 * which stores a pair in one direction only; lookups therefore try both keys and reverse the route
 * when only the other one hits. Position queries turn each end into its nearest way point and then
 * use the same lookup. Replacing the way points breaks the links of those left behind, since
 * counted references in a cycle would never be released.
 */
#include "GamePlay/WorldMap/FindWayMap.h"

#include "Engine/Base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace {

// The key has a direction: 3 and 7 give "3_7", the way back "7_3". The separator keeps 1, 12
// ("1_12") apart from 11, 2 ("11_2").
std::string KeyOf(int startId, int endId) {
    return fmt::format("{}_{}", startId, endId);
}

/// The way points that `points` lead to, themselves among them.
std::unordered_set<FindWayPoint*> Reach(const std::vector<Ref<FindWayPoint>>& points) {
    std::unordered_set<FindWayPoint*> reached;
    std::vector<FindWayPoint*> next;
    const auto visit = [&](const Ref<FindWayPoint>& point) {
        // The insertion is also the visited test, so cycles end here and each point is queued
        // once.
        if (point && reached.insert(point.Get()).second) {
            next.push_back(point.Get());
        }
    };
    std::ranges::for_each(points, visit);
    while (!next.empty()) {
        FindWayPoint* const point = next.back();
        next.pop_back();
        std::ranges::for_each(point->nearPoints, visit);
    }
    return reached;
}

} // namespace

FindWayMap::~FindWayMap() {
    // With an empty new list nothing counts as kept, so every point still reachable loses its
    // links.
    Keep({});
}

void FindWayMap::Keep(std::vector<Ref<FindWayPoint>> points) {
    // Holds the old points to the end of the function, so the raw pointers collected below stay
    // valid.
    const std::vector<Ref<FindWayPoint>> dropped =
        std::exchange(allFindWayPoints, std::move(points));
    if (dropped.empty()) {
        return;
    }
    const std::unordered_set<FindWayPoint*> kept = Reach(allFindWayPoints);
    // The links are all taken before any goes, so that no way point ends while others are still
    // being unlinked.
    std::vector<std::vector<Ref<FindWayPoint>>> links;
    for (FindWayPoint* const point : Reach(dropped)) {
        if (!kept.contains(point)) {
            links.push_back(std::exchange(point->nearPoints, {}));
        }
    }
}

void FindWayMap::ResolvePathMap(std::vector<Ref<FindWayPoint>> allPoints) {
    // The table is not emptied: routes already in it stay and compete with the new ones.
    Keep(std::move(allPoints));
    for (const Ref<FindWayPoint>& start : allFindWayPoints) {
        if (start) {
            WalkFrom(*start);
        }
    }
}

// Depth first, on a stack of our own: a long road must not use up the native one.
void FindWayMap::WalkFrom(const FindWayPoint& start) {
    struct Step {
        const FindWayPoint* point;
        std::size_t next;
    };
    // The three stacks grow and shrink together: `lengths[i]` is the distance from the start to
    // `route[i]`, the entry of `steps[i]`.
    std::vector<Step> steps{{&start, 0}};
    std::vector<Ref<FindWayPathPair>> route{MakeRef<FindWayPathPair>(start.id, start.point)};
    std::vector<float> lengths{0};
    const auto onRoute = [&](const FindWayPoint* point) {
        return std::ranges::any_of(steps,
                                   [point](const Step& step) { return step.point == point; });
    };
    while (!steps.empty()) {
        Step& step = steps.back();
        // All links of the top point are tried. Taking it off the route lets other paths pass
        // through it again.
        if (step.next == step.point->nearPoints.size()) {
            steps.pop_back();
            route.pop_back();
            lengths.pop_back();
            continue;
        }
        // The index moves on before anything is pushed, because pushing to `steps` may move its
        // elements and leave `step` dangling.
        const FindWayPoint* near = step.point->nearPoints[step.next++].Get();
        // Skipping points already on the route keeps paths simple, ends the walk on cycles and
        // never offers the start as its own end.
        if (!near || onRoute(near)) {
            continue;
        }
        route.push_back(MakeRef<FindWayPathPair>(near->id, near->point));
        // Summed from the start, as `FindWayPathLine::GetLength` sums, so that equal routes tie.
        lengths.push_back(lengths.back() + Vector3::Distance(route.end()[-2]->GetMiddlePoint(),
                                                             route.back()->GetMiddlePoint()));
        // A path is offered at each point it reaches. With links 1-2, 2-3 and 1-3 of lengths 4, 5
        // and 6, the walk may first store "1_3" at 9 and later replace it with the direct 6.
        Offer(start.id, near->id, lengths.back(), [&] { return MakeRef<FindWayPathLine>(route); });
        steps.push_back({near, 0});
    }
}

// `path` must not be null, as its length is read at once.
void FindWayMap::AddPointMap(int startId, int endId, const Ref<FindWayPathLine>& path) {
    Offer(startId, endId, path->GetLength(), [&] { return path; });
}

template <class Make>
void FindWayMap::Offer(int startId, int endId, float length, const Make& make) {
    auto& routes = pathMap->items;
    const std::string key = KeyOf(startId, endId);
    if (const auto stored = routes.find(key); stored != routes.end()) {
        if (stored->second->GetLength() > length) {
            stored->second = make();
        }
        return;
    }
    // A pair keeps the key it was first stored under. If "1_3" holds a route of 9 and 3 to 1 is
    // offered at 6, the reverse of the new route goes under "1_3" and no "3_1" appears.
    if (const auto reverse = routes.find(KeyOf(endId, startId)); reverse != routes.end()) {
        if (reverse->second->GetLength() > length) {
            reverse->second = make()->Reverse();
        }
        return;
    }
    routes.emplace(key, make());
}

Ref<FindWayPathLine> FindWayMap::GetPathLine(int startId, int endId) const {
    const auto& routes = pathMap->items;
    const std::string key = KeyOf(startId, endId);
    if (const auto stored = routes.find(key); stored != routes.end()) {
        // This is the table's own object, so a change to it shows in later lookups; the reversed
        // route below is new on each call.
        return stored->second;
    }
    if (const auto reverse = routes.find(KeyOf(endId, startId)); reverse != routes.end()) {
        return reverse->second->Reverse();
    }
    Log::Error("Cant Find Path:{}", key);
    return nullptr;
}

int FindWayMap::FindNearByPosition(Vector3 position) const {
    const FindWayPoint* nearest = nullptr;
    float nearestDistance = 0;
    for (const Ref<FindWayPoint>& point : allFindWayPoints) {
        if (!point) {
            continue;
        }
        const float distance = point->GetDistance(position);
        // Testing `nearest` first lets the first point in, whatever the starting distance is.
        if (!nearest || distance < nearestDistance) {
            nearest = point.Get();
            nearestDistance = distance;
        }
    }
    return nearest ? nearest->id : -1;
}

Ref<FindWayPathLine> FindWayMap::FindPathLine(Vector3 startPos, Vector3 endPos) const {
    const int start = FindNearByPosition(startPos);
    const int end = FindNearByPosition(endPos);
    // Without way points both ids are -1, so this gives null and logs nothing.
    return start == end ? nullptr : GetPathLine(start, end);
}

void FindWayMap::SetPathMap(Ref<PathMap> m) {
    // `pathMap` is never left null, as the other methods use it without a test. The given table is
    // shared, so later offers write into it.
    pathMap = m ? std::move(m) : MakeRef<PathMap>();
}
