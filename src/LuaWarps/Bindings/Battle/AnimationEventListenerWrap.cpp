#include "GamePlay/Battle/AnimationEventListener.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void AnimationEventListenerWrap::Register(Module& module) {
    // Only so that the scripts can find the listener of an object and register for it.
    module.Class<AnimationEventListener>("AnimationEventListener");
}
