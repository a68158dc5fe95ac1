#pragma once

#include "Engine/Base/Ref.h"
#include "GamePlay/WorldMap/PathLine.h"

/// A way point of a road graph: its stretch of road and the way points that it leads to.
/// Main thread.
class FindWayPoint final : public RefCounted {
public:
    /// From the position to the middle of the stretch.
    float GetDistance(Vector3 position) const {
        return Vector3::Distance(position, point.GetMiddlePoint());
    }
    /// Whether `p` itself is one of the neighbours.
    bool IsInNear(const Ref<FindWayPoint>& p) const;

    int id = 0;
    PathPointPair point;
    /// Links go one way; the way-point map unlinks the points that it lets go of (`FindWayMap`).
    std::vector<Ref<FindWayPoint>> nearPoints;
};
