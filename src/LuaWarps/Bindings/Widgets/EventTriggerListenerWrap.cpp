#include "GamePlay/Widgets/EventTriggerListener.h"
#include "LuaWarps/Bindings/Widgets/EventWraps.h"

void EventTriggerListenerWrap::Register(Module& module) {
    module.Class<EventTriggerListener>("EventTriggerListener")
        .Function<&EventTriggerListener::Get>("Get")
        .Function<&EventTriggerListener::Del>("Del")
        .Function<&EventTriggerListener::AddEventEx>("AddEventEx", Defaults(false))
        .Function<&EventTriggerListener::AddEvent>("AddEvent", Defaults(false))
        .Function<&EventTriggerListener::RemoveEvent>("RemoveEvent")
        .Function<&EventTriggerListener::RemoveAllEvent>("RemoveAllEvent")
        .Function<&EventTriggerListener::AddDoubleClickEvent>("AddDoubleClickEvent")
        .Function<&EventTriggerListener::AddClickEvent>("AddClickEvent")
        .Constructor<>();
}
