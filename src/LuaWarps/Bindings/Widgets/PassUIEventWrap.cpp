/*
 * Exposes PassUIEvent to Lua: six calls that each take one data argument, a constructor without
 * arguments, and the Instance and OnFirstExecute properties.
 */
#include "GamePlay/Widgets/PassUIEvent.h"
#include "LuaWarps/Bindings/Widgets/EventWraps.h"

void PassUIEventWrap::Register(Module& module) {
    // OnFirstExecute has a null getter, so scripts can assign it but get no way to read it back.
    module.Class<PassUIEvent>("PassUIEvent")
        .Function<&PassUIEvent::PassClickEvent>("PassClickEvent", Params("data"))
        .Function<&PassUIEvent::PassPointerDownEvent>("PassPointerDownEvent", Params("data"))
        .Function<&PassUIEvent::PassPointerUpEvent>("PassPointerUpEvent", Params("data"))
        .Function<&PassUIEvent::PassBeginDragEvent>("PassBeginDragEvent", Params("data"))
        .Function<&PassUIEvent::PassDragEvent>("PassDragEvent", Params("data"))
        .Function<&PassUIEvent::PassEndDragEvent>("PassEndDragEvent", Params("data"))
        .Constructor<>()
        .Property<&PassUIEvent::Instance>("Instance")
        .Property<nullptr, &PassUIEvent::SetOnFirstExecute>("OnFirstExecute");
}
