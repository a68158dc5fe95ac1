/*
 * Publishes DragButtonEx to scripts. AddDragEvent has no Defaults, so unlike ButtonEx's
 * multi-callback functions it supplies no nullptr for an omitted callback; `parentScrollRect` is a
 * plain field.
 */
#include "GamePlay/Widgets/DragButtonEx.h"
#include "LuaWarps/Bindings/UIExpand/ButtonWraps.h"

void DragButtonExWrap::Register(Module& module) {
    module.Class<DragButtonEx>("DragButtonEx")
        .Function<&DragButtonEx::OnPointerClick>("OnPointerClick", Params("event"))
        .Function<&DragButtonEx::AddDragEvent>("AddDragEvent",
                                               Params("beginDrag", "drag", "endDrag"))
        .Function<&DragButtonEx::OnBeginDrag>("OnBeginDrag", Params("event"))
        .Function<&DragButtonEx::OnDrag>("OnDrag", Params("event"))
        .Function<&DragButtonEx::OnEndDrag>("OnEndDrag", Params("event"))
        .Variable<&DragButtonEx::parentScrollRect>("parentScrollRect");
}
