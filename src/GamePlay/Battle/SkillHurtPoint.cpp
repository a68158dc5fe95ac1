/*
 * Registers the hit point and its radius under their field names.
 */
#include "GamePlay/Battle/SkillHurtPoint.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Transform.h"

DEFINE_TYPE(SkillHurtPoint) {
    table.Field<&SkillHurtPoint::hurtPoint>("hurtPoint")
        .Field<&SkillHurtPoint::hurtRange>("hurtRange");
}
