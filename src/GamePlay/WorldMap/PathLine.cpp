/*
 * Picks random points on road stretches and measures routes through `RouteLength`.
 */
#include "GamePlay/WorldMap/PathLine.h"

#include "Engine/Math/Random.h"

Vector3 PathPointPair::GetRandomPoint() const {
    // Equal ends give no direction to normalize; returning here also draws nothing from the shared
    // sequence.
    if (Point1.x == Point2.x && Point1.y == Point2.y && Point1.z == Point2.z) {
        return Point1;
    }
    const Vector3 along = Point2 - Point1;
    // With ends at x = 0 and x = 10, a draw of 0.3 gives 0 + 1 · 0.3 · 10 = 3.
    return Point1 + along.Normalized() * Random::Shared().Value() * along.Magnitude();
}

float PathLine::GetLength() const {
    return RouteLength(Line,
                       [](const PathPointPair& pair) -> const PathPointPair& { return pair; });
}

Vector3 PathLine::GetRandomPointByIndex(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= Line.size()) {
        return {};
    }
    return Line[static_cast<std::size_t>(i)].GetRandomPoint();
}
