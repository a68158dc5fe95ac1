/*
 * Turns a running time into a pose and into the events passed on the way. `time` is kept
 * unwrapped, so laps can be told apart, and is folded into the clip when shown. `Seek` marks a
 * jump, which the next `Advance` uses to include an event at the starting point and then clears.
 */
#include "Engine/Animation/Playhead.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Variant.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

inline namespace Engine {
namespace {

/// A step that laps a looping clip more often than this repeats its events only this often.
constexpr int MaxLaps = 16;

float Wrap(double time, double length, WrapMode mode) {
    // A length of 0 would make the division below fail.
    if (!Repeats(mode) || length == 0) {
        return static_cast<float>(Clamp(time, 0.0, length));
    }
    const double period = mode == WrapMode::PingPong ? 2 * length : length;
    // Rounding down also folds negative times: -0.5 in a 2 second loop becomes 1.5. In a ping-pong
    // of that length the period is 4, so time 3 is mirrored to 1.
    const double phase = time - std::floor(time / period) * period;
    return static_cast<float>(Clamp(phase > length ? period - phase : phase, 0.0, length));
}

} // namespace

void Playhead::Seek(double seconds) {
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument("an animation's time must be finite");
    }
    time = seconds;
    hasJumped = true;
}

void Playhead::Advance(float seconds, std::vector<AnimationEvent>& passed) {
    const double from = time;
    time += std::isfinite(seconds) ? seconds : 0;
    if (bound && !bound->GetClip()->GetEvents().empty()) {
        CollectEvents(from, time, passed);
    }
    // Cleared after collecting, which still reads it.
    hasJumped = false;
}

void Playhead::Show(float weight) const {
    // Scripts woken by the pose may replace `bound`; this reference keeps the clip alive until
    // both calls are done.
    if (const Ref<BoundClip> held = bound) {
        const float clipTime = Wrap(time, held->GetClip()->GetLength(), wrapMode);
        held->Mix(clipTime, weight);
        held->Switch(clipTime);
    }
}

// Leaves out `Switch`, so sprites and active flags follow the state being entered from its first
// frame.
void Playhead::ShowFading() const {
    if (const Ref<BoundClip> held = bound) {
        held->Mix(Wrap(time, held->GetClip()->GetLength(), wrapMode), 1);
    }
}

// A step covers the times after `from` up to and including `to`, so an event on the border of two
// steps is sent once.
void Playhead::CollectEvents(double from, double to, std::vector<AnimationEvent>& passed) const {
    const AnimationClip& clip = *bound->GetClip();
    const double length = clip.GetLength();
    const bool repeats = Repeats(wrapMode) && length > 0;
    const bool bounces = repeats && wrapMode == WrapMode::PingPong;
    const double period = bounces ? 2 * length : length;
    const auto [low, high] = std::minmax(from, to);

    // Each with how far into the step it comes.
    std::vector<std::pair<double, const AnimationEvent*>> due;
    const auto collect = [&, low = low, high = high](const AnimationEvent& event, double phase) {
        // The first lap in which the event is not before the step. In a 2 second loop, an event at
        // 0.5 and a step from 1.9 to 2.6 give lap 1, time 2.5.
        const double firstLap = repeats ? std::ceil((low - phase) / period) : 0;
        for (int lap = 0; lap < (repeats ? MaxLaps : 1); ++lap) {
            const double at = phase + (firstLap + lap) * period;
            // What lies at the end of a lap that was never played does not count as a start.
            const bool startsHere = hasJumped && (phase < period || !repeats);
            if (at >= low && at <= high && (at != from || startsHere)) {
                due.emplace_back(std::abs(at - from), &event);
            }
        }
    };
    for (const AnimationEvent& event : clip.GetEvents()) {
        collect(event, event.time);
        // On the way back an inner event is passed again: 0.5 of 2 seconds returns at 3.5. Events
        // at either end are passed once a period.
        if (bounces && event.time > 0 && event.time < length) {
            collect(event, period - event.time);
        }
    }
    // Where two laps meet, the one that is left comes first.
    std::ranges::stable_sort(due, {}, [&](const auto& each) {
        return std::pair(each.first, to < from ? each.second->time : -each.second->time);
    });
    // Copied out, because `due` points into the clip's own list.
    for (const auto& [delay, event] : due) {
        passed.push_back(*event);
    }
}

void SendAnimationEvents(const Handle<SceneObject>& object,
                         std::span<const AnimationEvent> events) {
    for (const AnimationEvent& event : events) {
        // Checked again for each event, since an earlier receiver may have destroyed or
        // deactivated the object; the remaining events are then dropped.
        if (object && object->IsActiveInHierarchy() &&
            !object->SendMessage(event.functionName, event.stringParameter)) {
            Log::Error("The animation event '{}' has no receiver on '{}'", event.functionName,
                       object->GetName());
        }
    }
}

} // namespace Engine
