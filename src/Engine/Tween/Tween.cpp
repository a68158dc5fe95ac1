/*
 * Runs the life of a tween: its clock, loops, callbacks and end. `Step` advances the clock and
 * hands the time to `Seek`, which a sequence calls directly for the tweens it holds.
 * `SeekUnguarded` turns that time into a loop and a fraction, shows them and runs the callbacks.
 * Whichever way a tween finishes, it goes through `End`, which acts only once.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Base/Log.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Scene/Time.h"

#include <algorithm>

inline namespace Engine {

Tween::Tween(float seconds, Ease ease) : ease(ease), duration(ValidSeconds(seconds)) {}

float Tween::ValidSeconds(float seconds) {
    return Clamp(seconds, 0.0f, 1e9f);
}

Ref<Tween> Tween::SetEase(Ease kind, float backOvershoot) {
    ease = kind;
    overshoot = backOvershoot;
    // A curve with keys wins over the named ease, so it has to be cleared here.
    easeCurve = {};
    return Ref<Tween>(this);
}

Ref<Tween> Tween::SetEaseCurve(AnimationCurve curve) {
    easeCurve = std::move(curve);
    return Ref<Tween>(this);
}

Ref<Tween> Tween::SetDelay(float seconds) {
    if (!IsLocked()) {
        delay = ValidSeconds(seconds);
    }
    return Ref<Tween>(this);
}

Ref<Tween> Tween::SetLoops(int count, LoopType type) {
    if (!IsLocked()) {
        loops = count < 0 ? forever : std::max(count, 1);
        loopType = type;
    }
    return Ref<Tween>(this);
}

Ref<Tween> Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale = ignore;
    return Ref<Tween>(this);
}

Ref<Tween> Tween::SetTarget(const Handle<Object>& object) {
    target = object;
    return Ref<Tween>(this);
}

Ref<Tween> Tween::Set(TweenCallback& slot, TweenCallback callback) {
    // `End` has already let go of the callbacks, and a tween that is over must not hold new ones.
    if (active) {
        slot = std::move(callback);
    }
    return Ref<Tween>(this);
}

void Tween::Complete() {
    if (loops != forever && !nested) {
        Seek(GetLength());
    }
}

void Tween::Kill(bool complete) {
    if (complete && loops != forever && !nested) {
        Complete();
    } else {
        End(HasLostTarget() ? Ending::Dropped : Ending::Killed);
    }
}

double Tween::GetLength() const {
    // Infinity keeps an endless tween from ever counting as complete.
    return loops == forever ? HUGE_VAL : double{duration} * loops;
}

void Tween::Step() {
    if (HasLostTarget()) {
        End(Ending::Dropped);
    } else if (!paused && !nested) {
        clock += ignoreTimeScale ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
        // Frame times are rounded, so a whole number of them may fall a hair short of the end.
        constexpr double slack = 1e-6;
        // Negative during the delay, which `Seek` turns into `notReached`, so nothing is shown
        // yet.
        const double time = clock - delay;
        Seek(time >= GetLength() - slack ? GetLength() : time);
    }
}

void Tween::Seek(double time) {
    // A callback may drop the last other reference to the tween.
    const Ref<Tween> hold(this);
    if (HasLostTarget()) {
        End(Ending::Dropped);
    } else if (active && !Log::Guard([&] { SeekUnguarded(time); })) {
        End(Ending::Killed);
    }
}

void Tween::SeekUnguarded(double time) {
    time = time < 0 ? notReached : std::min(time, GetLength());
    const double previous = std::exchange(position, time);
    if (time == previous) {
        return;
    }
    if (time == notReached) {
        ShowLoop(0, 0);
        Rewind();
        return;
    }

    // Every step below calls out, and may come back to a tween that was killed or completed.
    const auto goesOn = [&] { return active && !HasLostTarget(); };
    // Set before the call, so that a callback that seeks again cannot start it twice.
    if (!std::exchange(started, true)) {
        callbacks.start();
    }
    const double loop = LoopAt(time);
    if (goesOn() && loop > LoopAt(previous)) {
        // Shows the end of the loop being left. A step from 0.9 to 2.1 with a duration of 1 shows
        // loop 0 at its end, then loop 2 at 0.1; loop 1 is passed over.
        ShowLoop(LoopAt(previous), 1);
        // An odd yoyo loop runs back from where the last one ended, so it needs no rewind.
        if (loopType != LoopType::Yoyo || std::fmod(loop, 2) == 0) {
            Rewind();
        }
    }
    if (goesOn()) {
        // A duration of 0 goes straight to the end, without dividing by it.
        ShowLoop(loop, IsComplete() || duration == 0 ? 1 : time / duration - loop);
    }
    if (goesOn()) {
        callbacks.update();
    }
    if (goesOn() && IsComplete()) {
        // A nested tween stays active, so that its sequence can go back and play it again.
        nested ? callbacks.complete() : End(Ending::Completed);
    }
}

double Tween::LoopAt(double time) const {
    const double loop = time > 0 && duration > 0 ? std::floor(time / duration) : 0;
    // The very end belongs to the last loop: 3 loops of 2 seconds at 6 give loop 2, not 3.
    return loops == forever ? loop : std::min(loop, loops - 1.0);
}

void Tween::ShowLoop(double loop, double fraction) {
    const bool backwards = loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
    const auto t = static_cast<float>(backwards ? 1 - fraction : fraction);
    Show(easeCurve.keys.empty() ? EvaluateEase(ease, t, overshoot) : easeCurve.Evaluate(t));
}

void Tween::End(Ending ending) {
    // The tween is over by the time it says so: killing it from these callbacks changes nothing.
    if (!std::exchange(active, false)) {
        return;
    }
    const Ref<Tween> hold(this);
    // Moved out first, so the callbacks are released even when a dropped tween runs none of them.
    const Callbacks last = std::exchange(callbacks, {});
    Release(ending);
    if (ending == Ending::Completed) {
        Log::Guard(last.complete);
    }
    if (ending != Ending::Dropped) {
        Log::Guard(last.kill);
    }
}

} // namespace Engine
