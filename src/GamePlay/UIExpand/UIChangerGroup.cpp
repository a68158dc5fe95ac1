/*
 * Records an index and hands it to a set of changers, found under the object in `FromChildren`
 * mode and otherwise taken from `changers`.
 */
#include "GamePlay/UIExpand/UIChangerGroup.h"

#include "Engine/Base/FieldTable.h"

namespace UIExpand {

DEFINE_TYPE(UIChangerGroup) {
    table.Field<&UIChangerGroup::index>("index").Field<&UIChangerGroup::changers>("changers");
}

void UIChangerGroup::ChangeToIndex(int idx) {
    index = idx;
    if (findType == FindType::FromChildren) {
        if (!_changers) {
            _changers = GetComponentsInChildren<UIChangerBase>(true);
        }
        // A changer may change the hierarchy; walk a copy.
        for (const Handle<UIChangerBase> changer : std::vector(*_changers)) {
            // Passes the member, not `idx`: if a changer calls the group again with another index,
            // the remaining ones get the newer value.
            changer->ChangeToIndex(index);
        }
        return;
    }
    if (!changers) {
        return;
    }
    for (int i = 0; i < changers->GetCount(); ++i) {
        const Handle<UIChangerBase> changer = changers->At(i);
        changer->ChangeToIndex(index);
    }
}

} // namespace UIExpand
