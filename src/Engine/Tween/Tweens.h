#pragma once

#include "Engine/Tween/Interpolate.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweener.h"

inline namespace Engine {

class Transform;

template <class T>
using TweenGetter = Callback<T(), "Tween.Core.Getter">;
template <class T>
using TweenSetter = Callback<void(T), "Tween.Core.Setter">;

/// How each Euler angle gets to its end: the shorter way, or through every turn that it spells out.
enum class RotateMode { Shortest, Full };
ENUM_NAMES(RotateMode, Shortest, Full);

/// Makes tweens and plays them. Nothing is read, written or called inside the creating call: the
/// start value is read when the tween starts, and the last value written is exactly the end.
/// Main thread.
///
///     fade = Tweens::Property(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, 1.0f, 0.3f)
///                ->SetEase(Ease::InSine)
///                ->OnComplete({this, &Panel::OnShown});
class Tweens {
public:
    /// A number that belongs to no object.
    static Ref<Tween> Value(float from, float to, float seconds, TweenFloatCallback onValue);

    /// Any value that `Interpolate` knows.
    template <class T>
    static Ref<Tween> To(TweenGetter<T> getter, TweenSetter<T> setter, T end, float seconds) {
        return Start(seconds, [=] {
            return Tweener::Writer([start = getter(), setter, end](float progress) {
                setter(progress == 1 ? end : Interpolate(start, end, progress));
            });
        });
    }

    /// A property of `target`, through its two accessors. Throws without a live target.
    template <class Target, class Get, class Set, class T>
    static Ref<Tween> Property(const Handle<Target>& target, Get get, Set set, T end,
                               float seconds) {
        Target* const object = &*target;
        return To<T>({object, get}, {object, set}, end, seconds)->SetTarget(target);
    }

    static Ref<Tween> Move(const Handle<Transform>& target, Vector3 end, float seconds);
    static Ref<Tween> LocalMove(const Handle<Transform>& target, Vector3 end, float seconds);
    static Ref<Tween> Scale(const Handle<Transform>& target, Vector3 end, float seconds);
    static Ref<Tween> Rotate(const Handle<Transform>& target, Vector3 angles, float seconds,
                             RotateMode mode = RotateMode::Shortest);
    static Ref<Tween> LocalRotate(const Handle<Transform>& target, Vector3 angles, float seconds,
                                  RotateMode mode = RotateMode::Shortest);

    /// Along a `CatmullRomPath` from where the target is at the start, through world points.
    static Ref<Tween> Path(const Handle<Transform>& target, std::vector<Vector3> points,
                           float seconds, int resolution = 10);

    static Ref<Sequence> NewSequence();
    static Ref<Tween> DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale);

    /// Kills, or completes, every tween of that target. Returns how many there were.
    static int Kill(const Handle<Object>& target, bool complete = false);
    static void KillAll();

    /// Kills the tween in `slot`, if any, and empties the slot first.
    static void KillAndClear(Ref<Tween>& slot, bool complete = false);

private:
    struct Player;

    static Ref<Tween> Start(float seconds, Tweener::Starter starter);
};

} // namespace Engine
