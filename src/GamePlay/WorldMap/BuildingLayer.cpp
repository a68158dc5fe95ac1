/*
 * Passes its object and `sortingOrder` to `GameHelper` on waking; this class does not apply later
 * changes to the field.
 */
#include "GamePlay/WorldMap/BuildingLayer.h"

#include "Engine/Base/FieldTable.h"
#include "GamePlay/Facade/GameHelper.h"

DEFINE_TYPE(BuildingLayer) {
    table.Field<&BuildingLayer::sortingOrder>("sortingOrder");
}

void BuildingLayer::Awake() {
    GameHelper::SetRenderSortingOrder(&GetSceneObject(), sortingOrder);
}
