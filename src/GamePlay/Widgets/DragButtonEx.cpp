/*
 * Filters drags and clicks: a drag event is offered to its script callback and then, if let
 * through, to the parent scroll view.
 */
#include "GamePlay/Widgets/DragButtonEx.h"

#include "Engine/Base/FieldTable.h"

DEFINE_TYPE(DragButtonEx) {
    table.Field<&DragButtonEx::parentScrollRect>("parentScrollRect")
        .Callbacks<&DragButtonEx::onBeginDrag, &DragButtonEx::onDrag, &DragButtonEx::onEndDrag>();
}

void DragButtonEx::AddDragEvent(DragCall beginDrag, DragCall drag, DragCall endDrag) {
    onBeginDrag = std::move(beginDrag);
    onDrag = std::move(drag);
    onEndDrag = std::move(endDrag);
}

void DragButtonEx::OnPointerClick(const Ref<PointerEventData>& event) {
    // Skipping the base handler also skips the click sound and leaves the click interval
    // untouched.
    if (!event->dragging) {
        ButtonEx::OnPointerClick(event);
    }
}

void DragButtonEx::OnBeginDrag(const Ref<PointerEventData>& event) {
    // The callback is asked first, so it runs even with no scroll view set.
    if (LetsPass(onBeginDrag, event) && parentScrollRect) {
        parentScrollRect->OnBeginDrag(event);
    }
}

void DragButtonEx::OnDrag(const Ref<PointerEventData>& event) {
    if (LetsPass(onDrag, event) && parentScrollRect) {
        parentScrollRect->OnDrag(event);
    }
}

void DragButtonEx::OnEndDrag(const Ref<PointerEventData>& event) {
    if (LetsPass(onEndDrag, event) && parentScrollRect) {
        parentScrollRect->OnEndDrag(event);
    }
}

bool DragButtonEx::LetsPass(const DragCall& callback, const Ref<PointerEventData>& event) {
    // Without a callback the event passes.
    return !callback || callback(event);
}
