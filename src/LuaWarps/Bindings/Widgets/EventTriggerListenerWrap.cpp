/*
 * Publishes the event listener to scripts, with calls that fetch or delete a listener for an
 * object and add or remove its events.
 */
#include "GamePlay/Widgets/EventTriggerListener.h"
#include "LuaWarps/Bindings/Widgets/EventWraps.h"

void EventTriggerListenerWrap::Register(Module& module) {
    // clearAll defaults to false in both adding calls, so AddEvent(go, type, action) leaves it
    // off. AddEventEx takes a trigger where AddEvent takes an object. RemoveEvent needs the action
    // as well as the type; RemoveAllEvent needs just the object.
    module.Class<EventTriggerListener>("EventTriggerListener")
        .Function<&EventTriggerListener::Get>("Get", Params("go"))
        .Function<&EventTriggerListener::Del>("Del", Params("go"))
        .Function<&EventTriggerListener::AddEventEx>(
            "AddEventEx", Params("trigger", "type", "action", "clearAll"), Defaults(false))
        .Function<&EventTriggerListener::AddEvent>(
            "AddEvent", Params("go", "type", "action", "clearAll"), Defaults(false))
        .Function<&EventTriggerListener::RemoveEvent>("RemoveEvent", Params("go", "type", "action"))
        .Function<&EventTriggerListener::RemoveAllEvent>("RemoveAllEvent", Params("go"))
        .Function<&EventTriggerListener::AddDoubleClickEvent>("AddDoubleClickEvent",
                                                              Params("go", "action"))
        .Function<&EventTriggerListener::AddClickEvent>("AddClickEvent", Params("go", "action"))
        .Constructor<>();
}
