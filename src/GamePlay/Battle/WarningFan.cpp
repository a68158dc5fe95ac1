/*
 * Gives the fan marker its opening, which goes to the shader and to the two edges.
 */
#include "GamePlay/Battle/WarningFan.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/ShaderProperties.h"
#include "Engine/Scene/Transform.h"

DEFINE_TYPE(WarningFan) {
    table.Field<&WarningFan::left>("left")
        .Field<&WarningFan::right>("right")
        .Field<&WarningFan::angle>("angle");
}

const PropertyId WarningFan::baseAngleId = "_Angle";

void WarningFan::_CreateWarning(Vector3, float, Vector3, float _angle) {
    angle = _angle;
    GetBlock().SetFloat(baseAngleId, angle * 0.5f);
    ApplyBlock();
    if (left) {
        // An opening of 90 degrees turns the left edge to -45 and the right one to 45.
        left->SetLocalRotation(Quaternion::Euler(0, -angle / 2, 0));
    }
    if (right) {
        right->SetLocalRotation(Quaternion::Euler(0, angle / 2, 0));
    }
}
