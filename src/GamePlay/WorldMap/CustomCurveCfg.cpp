/*
 * Names the curve list, and each item's tip and curve, for the engine's field tables.
 */
#include "GamePlay/WorldMap/CustomCurveCfg.h"

#include "Engine/Base/FieldTable.h"

DEFINE_TYPE(CustomCurveCfg) {
    table.Field<&CustomCurveCfg::curves>("curves");
}

void CustomCurveCfg::CustomCurveItem::Describe(FieldTable<CustomCurveItem>& table) {
    table.Field<&CustomCurveItem::tip>("tip").Field<&CustomCurveItem::curve>("curve");
}
