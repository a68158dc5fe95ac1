#pragma once

#include "Engine/Animation/StateMachine.h"

#include <map>

inline namespace Engine {

/// The state machine that animators run. An override controller has none of its own: it names a
/// `base`, and in `overrides` puts its own clips in place of those with the given names.
class AnimatorController final : public Asset, public StateMachine {
    DECLARE_TYPE(AnimatorController, Asset)

public:
    struct Override {
        Ref<AnimationClip> original;
        /// Empty when the original stays.
        Ref<AnimationClip> replacement;
    };

    const StateMachine& GetMachine() const { return base ? *base : *this; }

    /// The clip that plays where the machine names `original`.
    const Ref<AnimationClip>& Resolve(const Ref<AnimationClip>& original) const;

    /// The clips that it plays, each once, in the order of the states.
    std::vector<Ref<AnimationClip>> GetAnimationClips() const;

    /// One for each clip of the base; none unless this is an override controller.
    std::vector<Override> GetOverrides() const;

    void OnFieldsSet() override;

private:
    Ref<AnimatorController> base;
    std::map<std::string, Ref<AnimationClip>> overrides;
};

} // namespace Engine
