#pragma once

#include "Engine/Animation/Animator.h"
#include "GamePlay/UIExpand/UIChangerBase.h"

namespace UIExpand {

/// Gives animators one controller of a list. Owned by its scene object; main thread.
class AnimatorChanger final : public UIChangerBase {
    DECLARE_TYPE(AnimatorChanger, UIChangerBase)

public:
    Ref<Array<Ref<AnimatorController>>> animators = MakeRef<Array<Ref<AnimatorController>>>();

    void ChangeToIndex(int idx) override;

private:
    std::optional<std::vector<Handle<Animator>>> components;
};

} // namespace UIExpand
