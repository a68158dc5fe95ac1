#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Base/Cancellable.h"
#include "Engine/Base/EnumInfo.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Tween/Ease.h"

inline namespace Engine {

using TweenCallback = Callback<void(), "Tween.TweenCallback">;
using TweenFloatCallback = Callback<void(float), "Tween.TweenCallback_float">;
using TweenIntCallback = Callback<void(int), "Tween.TweenCallback_int">;

enum class LoopType { Restart, Yoyo };
ENUM_NAMES(LoopType, Restart, Yoyo);

/// A change over time, made by `Tweens`. It plays by itself, first in the next `Stage::Tweens`, and
/// lets go of its callbacks when it ends. Main thread.
///
/// Every method is safe on a tween that has ended, and from inside any callback. A callback that
/// throws is logged and kills the tween.
class Tween : public Cancellable {
public:
    static constexpr int forever = -1;

    // The settings return the tween, so that they chain.

    /// Out-quad by default; a sequence is linear.
    Ref<Tween> SetEase(Ease kind, float backOvershoot = defaultOvershoot);

    /// Maps 0..1 of the time to the progress.
    Ref<Tween> SetEaseCurve(AnimationCurve curve);

    /// These two count only before the tween starts or joins a sequence.
    Ref<Tween> SetDelay(float seconds);
    Ref<Tween> SetLoops(int count, LoopType type = LoopType::Restart);

    Ref<Tween> SetIgnoreTimeScale(bool ignore = true);

    /// What `Tweens::Kill` finds the tween by. When the target is destroyed, the tween ends without
    /// any callback.
    Ref<Tween> SetTarget(const Handle<Object>& object);

    /// Each replaces the callback set before. `OnKill` comes last, also after completion.
    Ref<Tween> OnStart(TweenCallback callback) { return Set(callbacks.start, std::move(callback)); }
    Ref<Tween> OnUpdate(TweenCallback callback) {
        return Set(callbacks.update, std::move(callback));
    }
    Ref<Tween> OnComplete(TweenCallback callback) {
        return Set(callbacks.complete, std::move(callback));
    }
    Ref<Tween> OnKill(TweenCallback callback) { return Set(callbacks.kill, std::move(callback)); }

    void Pause() { paused = true; }
    void Play() { paused = false; }

    /// Jumps to the end, with every callback on the way. Does nothing to an endless tween, or to
    /// one that a sequence plays.
    void Complete();

    /// Stops where it is, or with `complete` at its end if it has one.
    void Kill(bool complete = false);

    /// Ends it as a lost target does, without any callback.
    void Cancel() override { End(Ending::Dropped); }
    bool HasEnded() const override { return !active; }

    /// Neither completed nor killed.
    bool IsActive() const { return active; }
    bool IsPlaying() const { return active && !paused; }
    bool IsComplete() const { return position >= GetLength(); }

    /// Of all loops, without the delay.
    float GetDuration() const { return static_cast<float>(GetLength()); }
    float GetElapsed() const { return position > 0 ? static_cast<float>(position) : 0; }

protected:
    /// A dropped tween runs no callback.
    enum class Ending { Completed, Killed, Dropped };

    /// Brings a number of seconds from outside into range.
    static float ValidSeconds(float seconds);

    Tween(float seconds, Ease ease);

    /// `progress` is eased, so it may leave 0..1.
    virtual void Show(float progress) = 0;

    /// A loop starts over, or an enclosing sequence has gone back to before this tween.
    virtual void Rewind() {}

    /// Lets go of whatever could keep others alive.
    virtual void Release(Ending ending) = 0;

private:
    friend class Sequence;
    friend class Tweens;

    struct Callbacks {
        TweenCallback start;
        TweenCallback update;
        TweenCallback complete;
        TweenCallback kill;
    };

    static constexpr double notReached = -1;

    Ref<Tween> Set(TweenCallback& slot, TweenCallback callback);
    double GetLength() const;
    bool IsLocked() const { return started || nested || !active; }
    bool HasLostTarget() const { return !target && target.GetId() != 0; }

    void Step();

    /// `time` counts from the end of the delay.
    void Seek(double time);
    void SeekUnguarded(double time);
    double LoopAt(double time) const;
    void ShowLoop(double loop, double fraction);
    void End(Ending ending);

    Callbacks callbacks;
    Handle<Object> target;
    AnimationCurve easeCurve;
    Ease ease;
    float overshoot = defaultOvershoot;
    float duration;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;

    /// Since creation, the delay included.
    double clock = 0;
    /// The time last shown.
    double position = notReached;

    bool active = true;
    bool paused = false;
    bool started = false;
    bool nested = false;
    bool ignoreTimeScale = false;
};

} // namespace Engine
