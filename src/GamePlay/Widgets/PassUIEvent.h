#pragma once

#include "Engine/UI/Events/EventDispatch.h"
#include "Engine/UI/Events/EventTrigger.h"

/// Hands a pointer event that an overlay has received on to the first object beneath it, so that
/// both see it. That object may be another overlay, which passes it further down. Main thread.
///
/// Each pass returns whether there is an object beneath. An up or a click reaches it only if it was
/// passed a press; an up anywhere else releases every object that was.
class PassUIEvent : public RefCounted {
public:
    using Pointer = Ref<PointerEventData>;

    static const Ref<PassUIEvent>& Instance();

    /// Called with the kind of each passed event that found a handler.
    void SetOnFirstExecute(Callback<void(EventTriggerType)> callback) {
        onFirstExecute = std::move(callback);
    }

    bool PassPointerDownEvent(const Pointer& data);
    bool PassPointerUpEvent(const Pointer& data);
    bool PassClickEvent(const Pointer& data);
    bool PassBeginDragEvent(const Pointer& data);
    bool PassDragEvent(const Pointer& data);
    bool PassEndDragEvent(const Pointer& data);

private:
    template <class T>
    bool PassEvent(EventTriggerType triggerType, const Pointer& data,
                   EventDispatch::Method<T, PointerEventData> function);
    void Mark(const Handle<SceneObject>& pressed);
    void ReleasePointerDownBtnList(const Pointer& data);

    Callback<void(EventTriggerType)> onFirstExecute;
    std::vector<Handle<SceneObject>> pointerDownBtnList;
};
