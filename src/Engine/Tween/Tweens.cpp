/*
 * Builds the ready-made tweens and plays them. The factories all end in Player::Make, so each
 * tween made here sits in one list inside the Immortal Player. The Tweens stage steps that list
 * and then removes the inactive ones, and the Shutdown stage ends what is still active as Dropped.
 * Kill and KillAll walk the same list but leave the removal to the next step.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/CatmullRomPath.h"

inline namespace Engine {
namespace {

using GetAngles = Vector3 (Transform::*)() const;
using SetAngles = void (Transform::*)(Vector3);

Ref<Tween> Turn(const Handle<Transform>& target, GetAngles get, SetAngles set, Vector3 end,
                float seconds, RotateMode mode) {
    // The shorter way is a straight run from the equal angle that lies nearest to the end.
    const auto getStart = [target, get, end, mode] {
        Vector3 start = ((*target).*get)();
        for (int axis = 0; axis < 3 && mode != RotateMode::Full; ++axis) {
            // From 350 to 10 the difference is 20, so the start becomes -10 and the tween covers
            // 20 degrees instead of 340.
            start[axis] = end[axis] - DeltaAngle(start[axis], end[axis]);
        }
        return start;
    };
    return Tweens::Property(target, getStart, set, end, seconds);
}

} // namespace

/// Holds every tween that is active, those inside sequences too.
struct Tweens::Player {
    Player() {
        Loop::Add(Stage::Tweens, [this] { Step(); });
        Loop::Add(Stage::Shutdown, [this] { DropAll(); });
    }

    /// Tweens that `visit` makes are not visited.
    template <class Visit>
    void ForEachActive(Visit visit) {
        // The count is taken once and elements are reached by index, because a visit may append to
        // the vector and move its storage. The tweens themselves stay where they are, as the list
        // holds only references.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            if (Tween& tween = *tweens[i]; tween.IsActive()) {
                visit(tween);
            }
        }
    }

    void Step() {
        ForEachActive([](Tween& tween) { tween.Step(); });
        // Erasing waits until the walk is over, so that a tween which ends during a step does not
        // shift the indices still to be visited.
        std::erase_if(tweens, [](const Ref<Tween>& tween) { return !tween->IsActive(); });
    }

    void DropAll() {
        ForEachActive([](Tween& tween) { tween.End(Tween::Ending::Dropped); });
    }

    template <class Kind, class... Args>
    static Ref<Kind> Make(Args&&... args) {
        Ref<Kind> tween = MakeRef<Kind>(std::forward<Args>(args)...);
        // The list shares ownership, so a tween plays on even when the caller drops the returned
        // reference.
        Immortal<Player>().tweens.push_back(tween);
        return tween;
    }

    std::vector<Ref<Tween>> tweens;
};

Ref<Tween> Tweens::Start(float seconds, Tweener::Starter starter) {
    return Player::Make<Tweener>(seconds, std::move(starter));
}

Ref<Tween> Tweens::Value(float from, float to, float seconds, TweenFloatCallback onValue) {
    return To<float>([from] { return from; }, onValue, to, seconds);
}

Ref<Tween> Tweens::Move(const Handle<Transform>& target, Vector3 end, float seconds) {
    return Property(target, &Transform::GetPosition, &Transform::SetPosition, end, seconds);
}

Ref<Tween> Tweens::LocalMove(const Handle<Transform>& target, Vector3 end, float seconds) {
    return Property(target, &Transform::GetLocalPosition, &Transform::SetLocalPosition, end,
                    seconds);
}

Ref<Tween> Tweens::Scale(const Handle<Transform>& target, Vector3 end, float seconds) {
    return Property(target, &Transform::GetLocalScale, &Transform::SetLocalScale, end, seconds);
}

Ref<Tween> Tweens::Rotate(const Handle<Transform>& target, Vector3 angles, float seconds,
                          RotateMode mode) {
    return Turn(target, &Transform::GetEulerAngles, &Transform::SetEulerAngles, angles, seconds,
                mode);
}

Ref<Tween> Tweens::LocalRotate(const Handle<Transform>& target, Vector3 angles, float seconds,
                               RotateMode mode) {
    return Turn(target, &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles, angles,
                seconds, mode);
}

Ref<Tween> Tweens::Path(const Handle<Transform>& target, std::vector<Vector3> points, float seconds,
                        int resolution) {
    const Tweener::Starter starter(
        &*target, [target, points = std::move(points), resolution]() mutable {
            // With the target at the origin, the single point (1, 0, 0) becomes a path from (0, 0,
            // 0) to (1, 0, 0). A list that already begins at the target's position is left as it
            // is, so that no point is doubled, and an empty one yields the start alone.
            if (const Vector3 start = target->GetPosition();
                points.empty() || points.front() != start) {
                points.insert(points.begin(), start);
            }
            // The points can be moved out because Tweener::Show takes the starter away before
            // calling it, so it runs at most once for its tween.
            return Tweener::Writer(
                [target, path = CatmullRomPath(std::move(points), resolution)](float progress) {
                    target->SetPosition(path.GetPoint(progress));
                });
        });
    return Start(seconds, starter)->SetTarget(target);
}

Ref<Sequence> Tweens::NewSequence() {
    return Player::Make<Sequence>();
}

Ref<Tween> Tweens::DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
    // The delay is a sequence that holds nothing but one callback placed at that time.
    return NewSequence()
        ->InsertCallback(seconds, std::move(callback))
        ->SetIgnoreTimeScale(ignoreTimeScale);
}

int Tweens::Kill(const Handle<Object>& target, bool complete) {
    int count = 0;
    Immortal<Player>().ForEachActive([&](Tween& tween) {
        // A handle whose id is 0 matches no tween, not even one whose own target compares equal to
        // it.
        if (tween.target == target && target.GetId() != 0) {
            ++count;
            tween.Kill(complete);
        }
    });
    return count;
}

void Tweens::KillAll() {
    Immortal<Player>().ForEachActive([](Tween& tween) { tween.Kill(); });
}

void Tweens::KillAndClear(Ref<Tween>& slot, bool complete) {
    // The local reference keeps the tween alive through Kill. As the slot is emptied beforehand, a
    // callback that stores a new tween there does not have it wiped afterwards.
    if (const Ref<Tween> tween = std::exchange(slot, nullptr)) {
        tween->Kill(complete);
    }
}

} // namespace Engine
