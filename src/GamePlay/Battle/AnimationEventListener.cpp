/*
 * Forwards `TriggerEvent` to `AnimationEventMgr::BroadcastEvent`, with the component itself as the
 * key under which its callbacks are looked up.
 */
#include "GamePlay/Battle/AnimationEventListener.h"

#include "Engine/Base/FieldTable.h"
#include "GamePlay/Battle/AnimationEventMgr.h"

DEFINE_TYPE(AnimationEventListener) {
    table.Method<&AnimationEventListener::TriggerEvent>("TriggerEvent");
}

void AnimationEventListener::TriggerEvent(const std::string& eventName) {
    AnimationEventMgr::BroadcastEvent(this, eventName, "");
}
