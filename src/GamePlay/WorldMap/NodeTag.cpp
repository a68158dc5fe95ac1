/*
 * Registers the fields of `NodeTag` under their own names.
 */
#include "GamePlay/WorldMap/NodeTag.h"

#include "Engine/Base/FieldTable.h"

DEFINE_TYPE(NodeTag) {
    table.Field<&NodeTag::id>("id").Field<&NodeTag::type>("type");
}
