#include "Engine/Tween/Tweens.h"
#include "LuaWarps/Bindings/Tween/TweenWraps.h"

void TweenWrap::Register(Module& module) {
    module.Enum<Ease>("Ease", AlsoNumbers).Enum<LoopType>("LoopType");

    module.Class<Tween>("Tween")
        .Function<&Tween::SetEase>("SetEase", Params("kind", "backOvershoot"),
                                   Defaults(defaultOvershoot))
        .Function<&Tween::SetEaseCurve>("SetEase", Params("curve"))
        .Function<&Tween::SetDelay>("SetDelay", Params("seconds"))
        .Function<&Tween::SetLoops>("SetLoops", Params("count", "type"),
                                    Defaults(LoopType::Restart))
        .Function<&Tween::SetIgnoreTimeScale>("SetIgnoreTimeScale", Params("ignore"),
                                              Defaults(true))
        .Function<&Tween::SetTarget>("SetTarget", Params("object"))
        .Function<&Tween::OnStart>("OnStart", Params("callback"))
        .Function<&Tween::OnUpdate>("OnUpdate", Params("callback"))
        .Function<&Tween::OnComplete>("OnComplete", Params("callback"))
        .Function<&Tween::OnKill>("OnKill", Params("callback"))
        .Function<&Tween::Pause>("Pause")
        .Function<&Tween::Play>("Play")
        .Function<&Tween::Complete>("Complete")
        .Function<&Tween::Kill>("Kill", Params("complete"), Defaults(false))
        .Function<&Tween::IsActive>("IsActive")
        .Function<&Tween::IsPlaying>("IsPlaying")
        .Function<&Tween::IsComplete>("IsComplete")
        .Property<&Tween::GetDuration>("duration")
        .Property<&Tween::GetElapsed>("elapsed");

    module.Class<Sequence, Tween>("Sequence")
        .Constructor([] { return Tweens::NewSequence(); })
        .Function<&Sequence::Append>("Append", Params("tween"))
        .Function<&Sequence::AppendCallback>("AppendCallback", Params("callback"))
        .Function<&Sequence::AppendInterval>("AppendInterval", Params("seconds"))
        .Function<&Sequence::Join>("Join", Params("tween"))
        .Function<&Sequence::Insert>("Insert", Params("time", "tween"))
        .Function<&Sequence::InsertCallback>("InsertCallback", Params("time", "callback"));
}
