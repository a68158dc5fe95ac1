/*
 * Decides which clips and which machine an animator gets, with or without a base. An override
 * controller borrows its base's machine, and replacements are looked up by the name of the clip
 * there, when a clip is asked for.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Base/FieldTable.h"

#include <algorithm>

inline namespace Engine {

DEFINE_TYPE(AnimatorController) {
    table.Field<&AnimatorController::parameters>("parameters")
        .Field<&AnimatorController::states>("states")
        .Field<&AnimatorController::fromAnyState>("fromAnyState")
        .Field<&AnimatorController::base>("base")
        .Field<&AnimatorController::overrides>("overrides");
}

// Returns a reference either into `overrides` or to the argument itself, so the argument must
// outlive the result. An empty original, an unlisted name and an empty replacement all give back
// the original.
const Ref<AnimationClip>& AnimatorController::Resolve(const Ref<AnimationClip>& original) const {
    const auto found = original ? overrides.find(original->GetName()) : overrides.end();
    return found != overrides.end() && found->second ? found->second : original;
}

std::vector<Ref<AnimationClip>> AnimatorController::GetAnimationClips() const {
    std::vector<Ref<AnimationClip>> clips;
    const auto add = [&](const Ref<AnimationClip>& original) {
        const Ref<AnimationClip>& clip = Resolve(original);
        // Compared after resolving, so two originals replaced by the same clip appear once.
        if (clip && std::ranges::find(clips, clip) == clips.end()) {
            clips.push_back(clip);
        }
    };
    for (const AnimatorState& state : GetMachine().states) {
        add(state.clip);
        std::ranges::for_each(state.clips, add);
    }
    return clips;
}

std::vector<AnimatorController::Override> AnimatorController::GetOverrides() const {
    std::vector<Override> pairs;
    if (base) {
        for (const Ref<AnimationClip>& original : base->GetAnimationClips()) {
            const Ref<AnimationClip>& played = Resolve(original);
            pairs.push_back({original, played != original ? played : nullptr});
        }
    }
    return pairs;
}

void AnimatorController::OnFieldsSet() {
    // `GetMachine` follows `base` a single step. If A had base B and B had base C, A would run B's
    // own machine instead of C's.
    if (base && (base->base || !states.empty() || !parameters.empty())) {
        throw std::invalid_argument(
            "an override controller has no states or parameters, and its base overrides nothing");
    }
    Link();
}

} // namespace Engine
