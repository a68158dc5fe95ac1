/*
 * Resizes the component's own rectangle to a chosen list entry, looking the rectangle up on first
 * use and keeping the handle for later calls.
 */
#include "GamePlay/UIExpand/RectSizeChanger.h"

#include "Engine/Base/FieldTable.h"

namespace UIExpand {

DEFINE_TYPE(RectSizeChanger) {
    table.Field<&RectSizeChanger::sizes>("sizes");
}

void RectSizeChanger::ChangeToIndex(int idx) {
    if (idx >= CountOf(sizes)) {
        return;
    }
    const Vector2 size = sizes->At(idx);
    if (!_rt) {
        _rt = GetComponent<RectTransform>();
    }
    if (_rt) {
        _rt->SetSize(0, size.x);
        _rt->SetSize(1, size.y);
    }
}

} // namespace UIExpand
