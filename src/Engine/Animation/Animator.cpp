/*
 * Plays one state of a controller's machine on an object's tree, with at most one earlier state
 * fading out beneath it. A run moves the current playhead, then the fading one, takes at most one
 * transition, writes the pose and last sends the events gathered on the way. `values` runs
 * parallel to the machine's parameters and `current.state` points into the machine's states, so
 * `Rebind` renews both when the controller changes. Each advance chooses the clip again, since the
 * parameter that selects it may have changed.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

#include <algorithm>

inline namespace Engine {

// Reading fields bypasses `SetController`, which is why `OnFieldsSet` calls `Rebind`.
DEFINE_TYPE(Animator) {
    table.Field<&Animator::controller>("controller")
        .Field<&Animator::speed>("speed")
        .Field<&Animator::cullingMode>("cullingMode");
}

float Animator::Cursor::GetClipLength() const {
    // A state that is empty, or only a pose, still needs a length for its exit times.
    return clip && clip->GetLength() > 0 ? clip->GetLength() : 1;
}

float Animator::Cursor::GetLength() const {
    return GetClipLength() / (state->speed != 0 ? std::abs(state->speed) : 1);
}

void Animator::SetController(Ref<AnimatorController> value) {
    if (value != controller) {
        controller = std::move(value);
        // Must follow at once: `current.state` still points into the states of the previous
        // controller.
        Rebind();
    }
}

int Animator::GetInteger(std::string_view name) const {
    return TruncateToInt(GetValue(name));
}

bool Animator::HasState(std::string_view name) const {
    return controller && controller->GetMachine().FindState(name);
}

void Animator::Play(std::string_view state, std::optional<float> normalizedTime) {
    CrossFade(state, 0, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration,
                         std::optional<float> normalizedTime) {
    // A current state implies a controller, so `controller` can be used from here on.
    if (!current.state) {
        return;
    }
    const StateMachine& machine = controller->GetMachine();
    const auto index = machine.FindState(state.empty() ? current.state->name : state);
    if (!index) {
        WarnOfMissing("state", state);
        return;
    }
    const AnimatorState& next = machine.states[*index];
    // Asking every frame for a looping state that is already current changes nothing, while a
    // state that plays once starts over.
    if (&next != current.state || normalizedTime || !Repeats(current.playhead.wrapMode)) {
        // The fade is measured on the state being left: 0.25 of a 2 second clip at state speed 2
        // makes 0.25 seconds.
        Enter(next, normalizedDuration * current.GetLength(), normalizedTime.value_or(0));
    }
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    if (!current.state) {
        return {};
    }
    return {current.state->name, current.GetLength(),
            static_cast<float>(current.GetNormalizedTime()), Repeats(current.playhead.wrapMode)};
}

void Animator::Rebind() {
    current = {};
    fade.reset();
    // Filled before `Enter`, because `SelectClip` may read the value of the state's selector.
    values.assign(controller ? controller->GetMachine().parameters.size() : 0, 0);
    if (controller && !controller->GetMachine().states.empty()) {
        Enter(controller->GetMachine().states.front(), 0, 0);
    }
}

void Animator::OnDisable() {
    // Disabling just the component keeps its state and parameters.
    if (!GetSceneObject().IsActiveInHierarchy()) {
        Rebind();
    }
}

void Animator::Step() {
    // `AlwaysAnimate` is tested first and spares the walk over the tree. Under `CullCompletely` an
    // unseen animator skips the run, so it later goes on from the same time.
    const bool seen = cullingMode == AnimatorCullingMode::AlwaysAnimate || IsSeen();
    if (seen || cullingMode != AnimatorCullingMode::CullCompletely) {
        Run(Time::GetDeltaTime(), seen);
    }
}

void Animator::Run(float seconds, bool showsPose) {
    // The pose can wake scripts and the events call methods; a run started from there would move
    // the cursors twice in one step.
    if (!current.state || isRunning) {
        return;
    }
    isRunning = true;
    const ScopeExit finish([this] { isRunning = false; });

    const Handle<SceneObject> object = GetSceneObject();
    // Copies, sent after all cursors have moved, so a receiver may call `Play` or `Rebind` without
    // changing the list being sent.
    std::vector<AnimationEvent> events;
    AdvanceCursor(current, seconds * speed, events);
    AdvanceFade(seconds * speed);
    // One a step: states that lead to each other at once must not hold up the frame.
    if (const AnimatorTransition* transition = FindTransition()) {
        Take(*transition);
        // Zero seconds are enough to bind the new state's clip, so it shows in this same step, and
        // to collect an event lying exactly at its start.
        AdvanceCursor(current, 0, events);
    }
    if (showsPose) {
        ShowPose();
    }
    SendAnimationEvents(object, events);
}

void Animator::AdvanceCursor(Cursor& cursor, float seconds, std::vector<AnimationEvent>& events) {
    // Comes first because a change of clip clears `bound`, and `Advance` finds the events through
    // `bound`.
    SelectClip(cursor);
    if (cursor.clip && !cursor.playhead.bound) {
        cursor.playhead.bound = MakeRef<BoundClip>(cursor.clip, GetSceneObject());
    }
    cursor.playhead.Advance(seconds * cursor.state->speed, events);
}

void Animator::AdvanceFade(float seconds) {
    if (!fade) {
        return;
    }
    // An attack that was broken off must not land while it fades.
    std::vector<AnimationEvent> dropped;
    AdvanceCursor(fade->from, seconds, dropped);
    // Absolute, so a fade also ends while the animator runs backwards.
    fade->elapsed += std::abs(seconds);
    // Written as a negation so that NaN ends the fade too. A fade that stays has a weight below 1.
    if (!(fade->elapsed < fade->duration)) {
        fade.reset();
    }
}

// The state being left is written in full first, and the new one is mixed over it. Otherwise each
// frame would mix onto the last frame's mixture. With 0.05 of 0.2 seconds elapsed the weight is
// 0.25, so a position going from 0 to 4 shows as 1.
void Animator::ShowPose() const {
    const float weight = fade ? fade->elapsed / fade->duration : 1;
    if (fade) {
        fade->from.playhead.ShowFading();
    }
    current.playhead.Show(weight);
}

bool Animator::IsSeen() const {
    bool hasRenderer = false;
    const bool seen = GetSceneObject().WalkDown(false, [&](const SceneObject& at) {
        const Handle<Renderer> renderer = at.GetComponent<Renderer>();
        hasRenderer = hasRenderer || renderer;
        return renderer && renderer->IsVisible();
    });
    // A tree without renderers has nothing to be culled by and counts as seen.
    return seen || !hasRenderer;
}

// Transitions from any state go before the current state's own, and within each list the first
// that can be taken wins.
const AnimatorTransition* Animator::FindTransition() const {
    const StateMachine& machine = controller->GetMachine();
    const auto isTrigger = [&](const AnimatorCondition& condition) {
        return machine.IsTrigger(condition.parameter);
    };
    for (const AnimatorTransition& transition : machine.fromAnyState) {
        // A plain condition may hold for many steps and would restart the current state at each of
        // them. A trigger is used up by `Take`, so it may lead back to the same state.
        const bool leadsHere = &machine.states[transition.target] == current.state;
        if (CanTake(transition) &&
            (!leadsHere || std::ranges::any_of(transition.when, isTrigger))) {
            return &transition;
        }
    }
    for (const AnimatorTransition& transition : current.state->transitions) {
        if (CanTake(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

bool Animator::CanTake(const AnimatorTransition& transition) const {
    // Without conditions a transition waits for one full pass; with conditions it may go at once.
    // Normalized time runs on, so 3 seconds into a 2 second clip is 1.5 and still satisfies an
    // exit time of 1. The absolute value serves states that play backwards.
    const float exitTime = transition.exitTime.value_or(transition.when.empty() ? 1 : 0);
    return std::abs(current.GetNormalizedTime()) >= exitTime &&
           std::ranges::all_of(transition.when, [&](const AnimatorCondition& condition) {
               return condition.HoldsFor(values[condition.parameter]);
           });
}

void Animator::Take(const AnimatorTransition& transition) {
    const StateMachine& machine = controller->GetMachine();
    for (const AnimatorCondition& condition : transition.when) {
        // Triggers are cleared by the transition that is taken; those it does not name stay set
        // for later.
        if (machine.IsTrigger(condition.parameter)) {
            values[condition.parameter] = 0;
        }
    }
    Enter(machine.states[transition.target], transition.duration, 0);
}

void Animator::Enter(const AnimatorState& state, float fadeSeconds, float normalizedTime) {
    Cursor next{&state};
    SelectClip(next);
    next.playhead.Seek(normalizedTime * next.GetClipLength());
    fade = fadeSeconds > 0 ? std::optional(Fade{std::move(current), fadeSeconds}) : std::nullopt;
    current = std::move(next);
}

void Animator::SelectClip(Cursor& cursor) const {
    const AnimatorState& state = *cursor.state;
    const int last = static_cast<int>(state.clips.size()) - 1;
    // The selector is read just when the state has a list of clips. With three of them, 1.4 picks
    // index 1, 7 picks 2 and -1 picks 0. An override may then replace the choice.
    const Ref<AnimationClip>& clip = controller->Resolve(
        last < 0 ? state.clip : state.clips[Clamp(RoundToInt(values[state.selector]), 0, last)]);
    if (clip == cursor.clip) {
        return;
    }
    // A walker that turns keeps its stride.
    const float oldLength = cursor.GetClipLength();
    cursor.clip = clip;
    // Scales by new length over old, so halfway through a 1 second clip goes on halfway through a
    // 2 second one.
    cursor.playhead.Stretch(cursor.GetClipLength() / oldLength);
    cursor.playhead.bound = nullptr;
    cursor.playhead.wrapMode = clip ? clip->wrapMode : WrapMode::Once;
}

double Animator::GetValue(std::string_view name) const {
    const std::optional<std::size_t> index = FindParameter(name);
    return index ? values[*index] : 0;
}

void Animator::SetValue(std::string_view name, double value) {
    if (const std::optional<std::size_t> index = FindParameter(name)) {
        values[*index] = value;
    }
}

std::optional<std::size_t> Animator::FindParameter(std::string_view name) const {
    if (!controller) {
        return std::nullopt;
    }
    const std::optional<std::size_t> index = controller->GetMachine().FindParameter(name);
    if (!index) {
        WarnOfMissing("parameter", name);
    }
    return index;
}

// Parameters and states share the one flag, so the first missing name of either kind silences the
// rest.
void Animator::WarnOfMissing(std::string_view kind, std::string_view name) const {
    // Units set their parameters every frame.
    if (!std::exchange(hasWarned, true)) {
        Log::Warning("The animator of '{}' has no {} '{}'", GetName(), kind, name);
    }
}

} // namespace Engine
