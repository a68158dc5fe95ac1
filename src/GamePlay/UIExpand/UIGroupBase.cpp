/*
 * Lists `findType` in the field table for the groups derived from this class.
 */
#include "GamePlay/UIExpand/UIGroupBase.h"

#include "Engine/Base/FieldTable.h"

namespace UIExpand {

DEFINE_TYPE(UIGroupBase) {
    table.Field<&UIGroupBase::findType>("findType");
}

} // namespace UIExpand
