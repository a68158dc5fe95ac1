/*
 * Applies a listed local scale and records its index, so that asking for the same index again
 * returns before the transform is touched.
 */
#include "GamePlay/UIExpand/ScaleChanger.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Transform.h"

namespace UIExpand {

DEFINE_TYPE(ScaleChanger) {
    table.Field<&ScaleChanger::scales>("scales");
}

void ScaleChanger::ChangeToIndex(int idx) {
    if (idx >= CountOf(scales) || idx == index) {
        return;
    }
    const Vector3 scale = scales->At(idx);
    index = idx;
    GetTransform().SetLocalScale(scale);
}

} // namespace UIExpand
