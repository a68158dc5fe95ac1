#pragma once

#include "Engine/Tween/Tween.h"

inline namespace Engine {

/// A time line of tweens and callbacks, which it plays on its own clock.
///
/// It can be built until it starts or joins another sequence. A tween can join one sequence, before
/// it starts, and must not be endless. Anything else throws `std::logic_error`.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0, Ease::Linear) {}

    /// After everything so far.
    Ref<Sequence> Append(const Ref<Tween>& tween);
    Ref<Sequence> AppendCallback(TweenCallback callback);
    Ref<Sequence> AppendInterval(float seconds);

    /// Together with what was appended last.
    Ref<Sequence> Join(const Ref<Tween>& tween) { return Insert(lastAppendTime, tween); }

    Ref<Sequence> Insert(float time, const Ref<Tween>& tween);
    Ref<Sequence> InsertCallback(float time, TweenCallback callback);

private:
    /// Playing recurses into nested sequences.
    static constexpr int maxDepth = 32;

    struct Item {
        float start;
        Ref<Tween> tween;
    };

    void RequireOpen() const;
    void Show(float progress) override;
    void Rewind() override { MoveTo(-1); }
    void Release(Ending ending) override;
    void MoveTo(float time);

    /// By start, then in the order of adding.
    std::vector<Item> items;
    float lastAppendTime = 0;
    float shownTime = -1;
    int depth = 1;
};

} // namespace Engine
