#include "GamePlay/UIExpand/AnimatorChanger.h"

#include "Engine/Base/FieldTable.h"

namespace UIExpand {

DEFINE_TYPE(AnimatorChanger) {
    table.Field<&AnimatorChanger::animators>("animators");
}

void AnimatorChanger::ChangeToIndex(int idx) {
    if (idx >= CountOf(animators)) {
        return;
    }
    const Ref<AnimatorController> controller = animators->At(idx);
    if (!controller || idx == index) {
        return;
    }
    index = idx;
    for (const Handle<Animator>& animator : TargetsOf(components)) {
        if (animator) {
            animator->SetController(controller);
        }
    }
}

} // namespace UIExpand
