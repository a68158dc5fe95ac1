#include "Engine/Tween/Tweens.h"
#include "LuaWarps/Bindings/Tween/TweenWraps.h"

void TweenWrap::Register(Module& module) {
    module.Enum<Ease>("Ease", AlsoNumbers).Enum<LoopType>("LoopType");

    module.Class<Tween>("Tween")
        .Function<&Tween::SetEase>("SetEase", Defaults(defaultOvershoot))
        .Function<&Tween::SetEaseCurve>("SetEase")
        .Function<&Tween::SetDelay>("SetDelay")
        .Function<&Tween::SetLoops>("SetLoops", Defaults(LoopType::Restart))
        .Function<&Tween::SetIgnoreTimeScale>("SetIgnoreTimeScale", Defaults(true))
        .Function<&Tween::SetTarget>("SetTarget")
        .Function<&Tween::OnStart>("OnStart")
        .Function<&Tween::OnUpdate>("OnUpdate")
        .Function<&Tween::OnComplete>("OnComplete")
        .Function<&Tween::OnKill>("OnKill")
        .Function<&Tween::Pause>("Pause")
        .Function<&Tween::Play>("Play")
        .Function<&Tween::Complete>("Complete")
        .Function<&Tween::Kill>("Kill", Defaults(false))
        .Function<&Tween::IsActive>("IsActive")
        .Function<&Tween::IsPlaying>("IsPlaying")
        .Function<&Tween::IsComplete>("IsComplete")
        .Property<&Tween::GetDuration>("duration")
        .Property<&Tween::GetElapsed>("elapsed");

    module.Class<Sequence, Tween>("Sequence")
        .Constructor([] { return Tweens::NewSequence(); })
        .Function<&Sequence::Append>("Append")
        .Function<&Sequence::AppendCallback>("AppendCallback")
        .Function<&Sequence::AppendInterval>("AppendInterval")
        .Function<&Sequence::Join>("Join")
        .Function<&Sequence::Insert>("Insert")
        .Function<&Sequence::InsertCallback>("InsertCallback");
}
