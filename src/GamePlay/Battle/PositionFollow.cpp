/*
 * Copies the target's world position onto this object's transform; without a target nothing is
 * written.
 */
#include "GamePlay/Battle/PositionFollow.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Transform.h"

DEFINE_TYPE(PositionFollow) {
    table.Field<&PositionFollow::targetTrf>("targetTrf");
}

void PositionFollow::Follow() {
    if (targetTrf) {
        GetTransform().SetPosition(targetTrf->GetPosition());
    }
}
