/*
 * Binds the component's fields to the names they go by in its field table; `appendix` has no entry
 * there.
 */
#include "GamePlay/WorldMap/SceneObjectInfo.h"

#include "Engine/Base/FieldTable.h"

DEFINE_TYPE(SceneObjectInfo) {
    table.Field<&SceneObjectInfo::size>("size")
        .Field<&SceneObjectInfo::baseScale>("baseScale")
        .Field<&SceneObjectInfo::lodScale>("lodScale")
        .Field<&SceneObjectInfo::assetPath>("assetPath")
        .Field<&SceneObjectInfo::buildingType>("buildingType")
        .Field<&SceneObjectInfo::lodType>("lodType")
        .Field<&SceneObjectInfo::id>("id");
}
