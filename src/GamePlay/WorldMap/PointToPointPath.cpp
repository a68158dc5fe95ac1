/*
 * Copies the authored points, or starts an empty array without them, then appends the object's
 * local position, so `pathPoints` itself never grows.
 */
#include "GamePlay/WorldMap/PointToPointPath.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Transform.h"

DEFINE_TYPE(PointToPointPath) {
    table.Field<&PointToPointPath::pathPoints>("pathPoints");
}

Ref<Array<Vector3>> PointToPointPath::GetPathPoints() const {
    auto points =
        pathPoints ? MakeRef<Array<Vector3>>(pathPoints->items) : MakeRef<Array<Vector3>>();
    points->items.push_back(GetTransform().GetLocalPosition());
    return points;
}
