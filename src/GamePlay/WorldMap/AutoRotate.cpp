/*
 * Adds `speed` to the object's z rotation on each update; negative values turn it backwards.
 */
#include "GamePlay/WorldMap/AutoRotate.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Transform.h"

DEFINE_TYPE(AutoRotate) {
    table.Field<&AutoRotate::speed>("speed");
}

void AutoRotate::Update() {
    GetTransform().Rotate({0, 0, speed});
}
