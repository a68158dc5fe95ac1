/*
 * Lets scripts set the callback of an AnimationClipEvent and reach its animation field; it
 * registers no constructor.
 */
#include "Engine/Animation/Animation.h"
#include "GamePlay/Battle/AnimationClipEvent.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void AnimationClipEventWrap::Register(Module& module) {
    module.Class<AnimationClipEvent>("AnimationClipEvent")
        .Function<&AnimationClipEvent::SetCallBack>("SetCallBack", Params("callback", "en"))
        .Variable<&AnimationClipEvent::animation>("animation");
}
