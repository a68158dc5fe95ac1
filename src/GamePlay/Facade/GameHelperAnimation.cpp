/*
 * Helpers for playing, querying and resetting clips, each tolerating a null component by doing
 * nothing or returning an empty result. Playback takes one of two paths: the component's own Play
 * when game time is acceptable, or a routine that steps the clip by real time and samples it frame
 * by frame.
 */
#include "GamePlay/Facade/GameHelper.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/Time.h"

// Animation helpers

namespace {

/// Advances the clip with the real time, whatever the time scale. It ends once the clip has
/// played out, and also when the component goes or the clip cannot advance, rather than stepping
/// an empty state for ever.
Routine PlayInRealTime(Handle<Animation> animation, std::string clipName) {
    // The parameters are held by value because the routine outlives the call that started it;
    // references would dangle after the first wait.
    const Ref<AnimationState> state = animation->GetState(clipName);
    // Written as a negated comparison so that zero, negative and NaN lengths all stop here, before
    // the length is used as a divisor.
    if (!state || !(state->GetLength() > 0)) {
        co_return;
    }
    animation->Play(clipName);
    float progress = 0;
    float previous = Time::GetRealtimeSinceStartup();
    bool playing = true;
    while (playing) {
        const float now = Time::GetRealtimeSinceStartup();
        progress += now - previous;
        previous = now;
        const float length = state->GetLength();
        // For a two-second clip, 0.5 seconds of progress gives 0.25. This runs before the end
        // test, so the final pose is sampled before the routine stops.
        state->SetNormalizedTime(progress / length);
        animation->Sample();
        if (progress >= length) {
            // A looping clip starts again from zero and keeps the routine alive; other wrap modes
            // leave after this frame's wait.
            if (state->GetWrapMode() == WrapMode::Loop) {
                progress = 0;
            } else {
                playing = false;
            }
        }
        co_await WaitForEndOfFrame{};
        // The component may have been destroyed during the wait, so the handle is tested before
        // the next pass uses it.
        if (!animation) {
            co_return;
        }
    }
}

} // namespace

Ref<AnimationState> GameHelper::GetAnimationState(const Handle<Animation>& animation,
                                                  std::string_view name) {
    return animation ? animation->GetState(name) : nullptr;
}

std::vector<std::string> GameHelper::GetAnimationNames(const Handle<Animation>& animation) {
    std::vector<std::string> names;
    if (animation) {
        for (const Ref<AnimationState>& state : animation->GetStates()) {
            names.push_back(state->GetName());
        }
    }
    return names;
}

// The first clip with a matching name wins. Zero stands for a missing animator, controller or clip
// alike.
float GameHelper::GetAnimationLength(const Handle<Animator>& animator, std::string_view name) {
    if (!animator || !animator->GetController()) {
        return 0;
    }
    for (const Ref<AnimationClip>& clip : animator->GetController()->GetAnimationClips()) {
        if (clip->GetName() == name) {
            return clip->GetLength();
        }
    }
    return 0;
}

float GameHelper::GetAnimationLength(const Handle<Animator>& animator, int index) {
    if (!animator || !animator->GetController() || index < 0) {
        return 0;
    }
    const std::vector<Ref<AnimationClip>> clips = animator->GetController()->GetAnimationClips();
    // With three clips, index 2 is the last valid one and index 3 yields 0.
    return index < static_cast<int>(clips.size()) ? clips[index]->GetLength() : 0;
}

void GameHelper::PlayAnimation(const Handle<Animation>& animation, std::string clipName,
                               bool useTimeScale) {
    if (!animation) {
        return;
    }
    // At a scale of exactly 1 both clocks agree, so plain Play is enough. The choice is made once,
    // at the start.
    if (useTimeScale || Time::GetTimeScale() == 1) {
        animation->Play(clipName);
        return;
    }
    GetRoutineHost().StartRoutine(PlayInRealTime(animation, std::move(clipName)));
}

void GameHelper::ResetAni(const Handle<Animation>& animation, std::string_view clipName) {
    if (!animation || !animation->Play(clipName)) {
        return;
    }
    // Play comes first so that the state is active when sampled. Disabling it last leaves the
    // object posed at the clip's first frame without running on.
    const Ref<AnimationState> state = animation->GetState(clipName);
    state->SetTime(0);
    animation->Sample();
    state->enabled = false;
}
