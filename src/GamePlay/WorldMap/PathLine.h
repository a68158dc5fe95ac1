#pragma once

#include "Engine/Math/Vector3.h"

#include <vector>

/// A way point's stretch of road, from one end to the other.
struct PathPointPair {
    Vector3 Point1;
    Vector3 Point2;

    /// Anywhere on the stretch, drawn with the shared random sequence; an end when both are one.
    Vector3 GetRandomPoint() const;
    Vector3 GetMiddlePoint() const { return (Point1 + Point2) / 2; }
};

/// The length of a route from its first stretch to its last: the distances between the middles
/// of neighbouring stretches. `pairOf` gives an entry's `PathPointPair`.
template <class Entries, class PairOf>
float RouteLength(const Entries& entries, PairOf pairOf) {
    float length = 0;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        length += Vector3::Distance(pairOf(entries[i - 1]).GetMiddlePoint(),
                                    pairOf(entries[i]).GetMiddlePoint());
    }
    return length;
}

/// A route as stretches alone, without the way points that they belong to.
struct PathLine {
    std::vector<PathPointPair> Line;

    float GetLength() const;
    /// The origin past the end.
    Vector3 GetRandomPointByIndex(int i) const;
};
