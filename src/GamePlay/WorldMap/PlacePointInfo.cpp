/*
 * Registers the fields of `PlacePointInfo` under their own names.
 */
#include "GamePlay/WorldMap/PlacePointInfo.h"

#include "Engine/Base/FieldTable.h"

DEFINE_TYPE(PlacePointInfo) {
    table.Field<&PlacePointInfo::Order>("Order").Field<&PlacePointInfo::AutoMatchType>(
        "AutoMatchType");
}
