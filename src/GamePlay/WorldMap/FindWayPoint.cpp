/*
 * Searches a way point's direct links; null is never found, even if the list holds one.
 */
#include "GamePlay/WorldMap/FindWayPoint.h"

#include <algorithm>

bool FindWayPoint::IsInNear(const Ref<FindWayPoint>& p) const {
    return p && std::ranges::find(nearPoints, p) != nearPoints.end();
}
