#include "GamePlay/Widgets/PassUIEvent.h"
#include "LuaWarps/Bindings/Widgets/EventWraps.h"

void PassUIEventWrap::Register(Module& module) {
    module.Class<PassUIEvent>("PassUIEvent")
        .Function<&PassUIEvent::PassClickEvent>("PassClickEvent")
        .Function<&PassUIEvent::PassPointerDownEvent>("PassPointerDownEvent")
        .Function<&PassUIEvent::PassPointerUpEvent>("PassPointerUpEvent")
        .Function<&PassUIEvent::PassBeginDragEvent>("PassBeginDragEvent")
        .Function<&PassUIEvent::PassDragEvent>("PassDragEvent")
        .Function<&PassUIEvent::PassEndDragEvent>("PassEndDragEvent")
        .Constructor<>()
        .Property<&PassUIEvent::Instance>("Instance")
        .Property<nullptr, &PassUIEvent::SetOnFirstExecute>("OnFirstExecute");
}
