#include "GamePlay/Widgets/DragButtonEx.h"
#include "LuaWarps/Bindings/UIExpand/ButtonWraps.h"

void DragButtonExWrap::Register(Module& module) {
    module.Class<DragButtonEx>("DragButtonEx")
        .Function<&DragButtonEx::OnPointerClick>("OnPointerClick")
        .Function<&DragButtonEx::AddDragEvent>("AddDragEvent")
        .Function<&DragButtonEx::OnBeginDrag>("OnBeginDrag")
        .Function<&DragButtonEx::OnDrag>("OnDrag")
        .Function<&DragButtonEx::OnEndDrag>("OnEndDrag")
        .Variable<&DragButtonEx::parentScrollRect>("parentScrollRect");
}
