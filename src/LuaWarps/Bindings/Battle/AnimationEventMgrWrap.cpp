/*
 * Opens the AnimationEventMgr to the scripts, which can create one, add a callback for a com, and
 * broadcast a named event with a parameter to it.
 */
#include "Engine/Scene/Component.h"
#include "GamePlay/Battle/AnimationEventMgr.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void AnimationEventMgrWrap::Register(Module& module) {
    // All three functions are keyed by com. RemoveAnimationEvent takes nothing else, so a script
    // cannot say which callback it means.
    module.Class<AnimationEventMgr>("AnimationEventMgr")
        .Function<&AnimationEventMgr::AddAnimationEvent>("AddAnimationEvent",
                                                         Params("com", "callback"))
        .Function<&AnimationEventMgr::RemoveAnimationEvent>("RemoveAnimationEvent", Params("com"))
        .Function<&AnimationEventMgr::BroadcastEvent>("BroadcastEvent",
                                                      Params("com", "eventName", "eventParam"))
        .Constructor<>();
}
