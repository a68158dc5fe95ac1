/*
 * Picks a random spot on one entry of a route, copies the route backwards and measures its length.
 */
#include "GamePlay/WorldMap/FindWayPathLine.h"

Ref<FindWayPos> FindWayPathLine::GetRandomPointByIndex(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= Line.size()) {
        return nullptr;
    }
    const FindWayPathPair& pair = *Line[static_cast<std::size_t>(i)];
    auto found = MakeRef<FindWayPos>();
    found->id = pair.id;
    found->Pos = pair.GetRandomPoint();
    return found;
}

Ref<FindWayPathLine> FindWayPathLine::Reverse() const {
    return MakeRef<FindWayPathLine>(std::vector(Line.rbegin(), Line.rend()));
}

// Entries are dereferenced without a test, so `Line` must hold no null.
float FindWayPathLine::GetLength() const {
    return RouteLength(
        Line, [](const Ref<FindWayPathPair>& pair) -> const PathPointPair& { return *pair; });
}
