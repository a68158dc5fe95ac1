#pragma once

#include "Engine/Base/Ref.h"
#include "GamePlay/WorldMap/PathLine.h"

/// A way point's stretch on a route, with the way point's id.
class FindWayPathPair final : public RefCounted, public PathPointPair {
public:
    FindWayPathPair(int id, const PathPointPair& pair) : PathPointPair(pair), id(id) {}

    int id;
};

/// A point on a route, and the way point whose stretch it lies on.
class FindWayPos final : public RefCounted {
public:
    int id = 0;
    Vector3 Pos;
};

/// A route over way points, one entry for each way point passed, from the first to the last.
/// Routes may share entries. Main thread.
class FindWayPathLine final : public RefCounted {
public:
    FindWayPathLine() = default;
    explicit FindWayPathLine(std::vector<Ref<FindWayPathPair>> line) : Line(std::move(line)) {}

    /// A random point on entry `i`'s stretch, or null when there is no entry `i`.
    Ref<FindWayPos> GetRandomPointByIndex(int i) const;
    /// A new route over the same entries, the other way round.
    Ref<FindWayPathLine> Reverse() const;
    float GetLength() const;

    std::vector<Ref<FindWayPathPair>> Line;
};
