#pragma once

#include "Engine/UI/ScrollRect.h"
#include "GamePlay/Widgets/ButtonEx.h"

/// A button inside a scroll view: it passes its drags on to `parentScrollRect` unless a script
/// callback returns false, and ignores the click that ends a drag. Owned by its scene object; main
/// thread.
class DragButtonEx final : public ButtonEx,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
    DECLARE_TYPE(DragButtonEx, ButtonEx)

public:
    template <class T>
    using dragEvent = Callback<bool(T), "DragButtonEx.dragEvent">;
    using DragCall = dragEvent<Ref<PointerEventData>>;

    DragCall onBeginDrag;
    DragCall onDrag;
    DragCall onEndDrag;
    Handle<ScrollRect> parentScrollRect;

    void AddDragEvent(DragCall beginDrag, DragCall drag, DragCall endDrag);

    void OnPointerClick(const Ref<PointerEventData>& event) override;
    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;

private:
    /// Whether the scroll view gets the event.
    static bool LetsPass(const DragCall& callback, const Ref<PointerEventData>& event);
};
