/*
 * Adds each change in `hold`'s anchored position since the last recorded one, scaled, to its own.
 */
#include "GamePlay/UIExpand/MoveFollow.h"

#include "Engine/Base/FieldTable.h"

namespace UIExpand {

DEFINE_TYPE(MoveFollow) {
    table.Field<&MoveFollow::followScale>("followScale").Field<&MoveFollow::hold>("hold");
}

void MoveFollow::Start() {
    if (hold) {
        prePosition = hold->GetAnchoredPosition();
    }
    _trans = GetComponent<RectTransform>();
}

void MoveFollow::Update() {
    if (!hold || !_trans) {
        return;
    }
    const Vector2 position = hold->GetAnchoredPosition();
    // The threshold is squared, so it is 1e-5 units; smaller steps leave `prePosition` alone and
    // add up until they pass it.
    if ((position - prePosition).SqrMagnitude() < 1e-10f) {
        return;
    }
    offset = position - prePosition;
    _trans->SetAnchoredPosition(_trans->GetAnchoredPosition() + offset * followScale);
    prePosition = position;
}

} // namespace UIExpand
