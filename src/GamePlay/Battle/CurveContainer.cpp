/*
 * Exposes the curve and its `xSpeed` by name, without behaviour.
 */
#include "GamePlay/Battle/CurveContainer.h"

#include "Engine/Base/FieldTable.h"

DEFINE_TYPE(CurveContainer) {
    table.Field<&CurveContainer::curve>("curve").Field<&CurveContainer::xSpeed>("xSpeed");
}
