/*
 * Looks up the controller at an index and gives it to each target animator that is present.
 */
#include "GamePlay/UIExpand/AnimatorChanger.h"

#include "Engine/Base/FieldTable.h"

namespace UIExpand {

DEFINE_TYPE(AnimatorChanger) {
    table.Field<&AnimatorChanger::animators>("animators");
}

void AnimatorChanger::ChangeToIndex(int idx) {
    const Ref<AnimatorController> controller = TakeLook(animators, idx);
    // Without a controller the animators keep the one they have.
    if (!controller) {
        return;
    }
    for (const Handle<Animator>& animator : TargetsOf(components)) {
        if (animator) {
            animator->SetController(controller);
        }
    }
}

} // namespace UIExpand
