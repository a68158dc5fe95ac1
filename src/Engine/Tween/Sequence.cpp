/*
 * Builds a time line of tweens and plays it by seeking each one to its own local time. Items stay
 * sorted by start, and joining marks a tween as nested, so that only the sequence moves it. The
 * base class drives `Show` and `Rewind`, which both end in `MoveTo`.
 */
#include "Engine/Tween/Sequence.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Tween/Tweener.h"

#include <algorithm>

inline namespace Engine {

Ref<Sequence> Sequence::Append(const Ref<Tween>& tween) {
    // Taken first, because `Insert` moves `duration` on to the end of the new tween.
    const float time = duration;
    Insert(time, tween);
    lastAppendTime = time;
    return Ref<Sequence>(this);
}

Ref<Sequence> Sequence::AppendCallback(TweenCallback callback) {
    InsertCallback(duration, std::move(callback));
    lastAppendTime = duration;
    return Ref<Sequence>(this);
}

Ref<Sequence> Sequence::AppendInterval(float seconds) {
    RequireOpen();
    // A later `Join` starts together with the interval, not after it.
    lastAppendTime = std::exchange(duration, duration + ValidSeconds(seconds));
    return Ref<Sequence>(this);
}

Ref<Sequence> Sequence::Insert(float time, const Ref<Tween>& tween) {
    RequireOpen();
    if (tween->IsLocked() || tween->loops == forever || tween == this) {
        throw std::logic_error("Only another tween that is new and has an end can join a sequence");
    }
    if (const Ref<Sequence> inner = tween.As<Sequence>()) {
        if (inner->depth >= maxDepth) {
            throw std::logic_error("Sequences are nested too deeply");
        }
        depth = std::max(depth, inner->depth + 1);
    }
    tween->nested = true;
    // The delay becomes part of the start, since a nested tween does not run its own clock.
    const float start = ValidSeconds(time) + tween->delay;
    items.insert(std::ranges::upper_bound(items, start, {}, &Item::start), {start, tween});
    duration = std::max(duration, start + tween->GetDuration());
    return Ref<Sequence>(this);
}

Ref<Sequence> Sequence::InsertCallback(float time, TweenCallback callback) {
    // A callback is a tween of no length that completes as soon as its start is reached.
    return Insert(time, MakeRef<Tweener>(0.0f, nullptr)->OnComplete(std::move(callback)));
}

void Sequence::RequireOpen() const {
    if (IsLocked()) {
        throw std::logic_error("A sequence cannot change once it has started or joined another");
    }
}

void Sequence::Show(float progress) {
    MoveTo(Clamp01(progress) * duration);
}

void Sequence::MoveTo(float time) {
    // Going back undoes the latest first, so that tweens of one value leave it as they found it.
    const bool backwards = time < std::exchange(shownTime, time);
    // A callback may end the sequence and empty `items`, so `IsActive` is checked before each
    // access.
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count && IsActive(); ++i) {
        const auto [start, tween] = items[backwards ? count - 1 - i : i];
        // The same rounded sum that placed its successor decides that a tween is over.
        const bool over = time >= start + tween->GetDuration();
        // A time before the start is negative, which `Seek` takes as not reached.
        tween->Seek(over ? tween->GetLength() : time - start);
    }
}

void Sequence::Release(Ending ending) {
    // The list is emptied before the first `End` can call out.
    for (const Item& item : std::exchange(items, {})) {
        const bool quietly = ending == Ending::Dropped || item.tween->HasLostTarget();
        item.tween->End(quietly ? Ending::Dropped : Ending::Killed);
    }
}

} // namespace Engine
