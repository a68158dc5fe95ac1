/*
 * Plays clips on an object's tree, with one `AnimationState` per clip name holding its playhead.
 * `Play` and `Stop` only change the states; the frame's `Step` advances the enabled ones, shows
 * their poses through `Sample`, stops those that have run out and sends the collected events last.
 * Playheads are bound to the tree lazily, by `Prepare`.
 */
#include "Engine/Animation/Animation.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

#include <algorithm>

inline namespace Engine {

DEFINE_TYPE(Animation) {
    table.Field<&Animation::clip>("clip")
        .Field<&Animation::clips>("clips")
        .Field<&Animation::playAutomatically>("playAutomatically");
}

void Animation::SetClip(Ref<AnimationClip> value) {
    clip = std::move(value);
    EnsureStateFor(clip);
}

void Animation::AddClip(Ref<AnimationClip> added, std::string name) {
    const auto state = MakeRef<AnimationState>(std::move(added), std::move(name));
    if (const Ref<AnimationState> replaced = GetState(state->GetName())) {
        // The new state takes the old one's position, so the order of the list is kept and names
        // stay unique.
        std::ranges::replace(states, replaced, state);
    } else {
        states.push_back(state);
    }
}

Ref<AnimationState> Animation::GetState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimationState::GetName);
    return found != states.end() ? *found : nullptr;
}

bool Animation::Play(std::string_view name) {
    // The default is found by clip, not by name, so it also plays when it was added under a name
    // other than its own.
    const Ref<AnimationState> played = name.empty() ? FindStateOf(clip) : GetState(name);
    if (!played) {
        return false;
    }
    for (const Ref<AnimationState>& state : states) {
        if (state != played) {
            state->Stop();
        }
    }
    // A clip that is already playing keeps its binding and simply goes on. Otherwise the binding
    // is cleared, and `Prepare` makes a new one at the next step or sampling.
    if (!std::exchange(played->enabled, true)) {
        // The tree may have changed since it last played.
        played->playhead.bound = nullptr;
    }
    return true;
}

void Animation::Stop(std::string_view name) {
    for (const Ref<AnimationState>& state : states) {
        if (name.empty() || state->GetName() == name) {
            state->Stop();
        }
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(states, [&](const Ref<AnimationState>& state) {
        return state->enabled && (name.empty() || state->GetName() == name);
    });
}

void Animation::Sample() {
    // By index: a pose can wake scripts, which can add clips.
    for (std::size_t i = 0, count = states.size(); i < count; ++i) {
        if (states[i]->enabled) {
            Prepare(*states[i]).Show();
        }
    }
}

void Animation::OnEnable() {
    JoinStage(*this, Stage::Animation);
    // `Play` would stop the others, so a clip that was started earlier takes precedence over the
    // default.
    if (playAutomatically && !IsPlaying()) {
        Play();
    }
}

// Rebuilds the states from the fields, dropping those that were added by hand. Null and repeated
// clips add nothing, but of two different clips with the same name the later one replaces the
// earlier.
void Animation::OnFieldsSet() {
    states.clear();
    for (const Ref<AnimationClip>& listed : clips) {
        EnsureStateFor(listed);
    }
    EnsureStateFor(clip);
}

void Animation::Step() {
    // Fetched before any pose is shown, since that can run scripts; sending the events then needs
    // only local values.
    const Handle<SceneObject> object = GetSceneObject();
    std::vector<AnimationEvent> events;
    for (const Ref<AnimationState>& state : states) {
        if (state->enabled) {
            // Each state scales the frame time by its own speed: 0.02 seconds at speed 2 advance
            // it by 0.04.
            Prepare(*state).Advance(Time::GetDeltaTime() * state->speed, events);
        }
    }
    Sample();
    // Before the events, so that one at the very end can play the clip again.
    for (const Ref<AnimationState>& state : states) {
        if (state->enabled && state->HasRunOut()) {
            state->Stop();
        }
    }
    SendAnimationEvents(object, events);
}

Ref<AnimationState> Animation::FindStateOf(const Ref<AnimationClip>& wanted) const {
    const auto found = std::ranges::find(states, wanted, &AnimationState::GetClip);
    return found != states.end() ? *found : nullptr;
}

void Animation::EnsureStateFor(const Ref<AnimationClip>& wanted) {
    if (wanted && !FindStateOf(wanted)) {
        AddClip(wanted, wanted->GetName());
    }
}

Playhead& Animation::Prepare(AnimationState& state) const {
    // Binding happens once per start, and later frames reuse it. Objects added to the tree
    // meanwhile are therefore not looked for until the clip is started again.
    if (!state.playhead.bound) {
        state.playhead.bound = MakeRef<BoundClip>(state.clip, GetSceneObject());
    }
    return state.playhead;
}

} // namespace Engine
