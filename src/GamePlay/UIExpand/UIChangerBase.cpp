/*
 * Lists `ControlChildren` in the field table; `index` stays out of it.
 */
#include "GamePlay/UIExpand/UIChangerBase.h"

#include "Engine/Base/FieldTable.h"

namespace UIExpand {

DEFINE_TYPE(UIChangerBase) {
    table.Field<&UIChangerBase::ControlChildren>("ControlChildren");
}

} // namespace UIExpand
