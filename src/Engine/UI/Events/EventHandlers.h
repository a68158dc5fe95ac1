#pragma once

#include "Engine/UI/Events/PointerEventData.h"

inline namespace Engine {

// A component receives a kind of event by deriving from its interface.

/// Enter and exit reach the object under the pointer and every one above it.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const Ref<PointerEventData>& event) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(const Ref<PointerEventData>& event) = 0;

protected:
    ~IPointerExitHandler() = default;
};

/// Reaches the nearest handler, whose object becomes the pressed one.
class IPointerDownHandler {
public:
    virtual void OnPointerDown(const Ref<PointerEventData>& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Reaches the pressed object, wherever the pointer is by then.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const Ref<PointerEventData>& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// The pointer was released over the object that it pressed.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const Ref<PointerEventData>& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// The nearest object with this handler gets all the events of a drag.
class IDragHandler {
public:
    virtual void OnDrag(const Ref<PointerEventData>& event) = 0;

protected:
    ~IDragHandler() = default;
};

/// A drag has ended over the object.
class IDropHandler {
public:
    virtual void OnDrop(const Ref<PointerEventData>& event) = 0;

protected:
    ~IDropHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const Ref<PointerEventData>& event) = 0;

protected:
    ~IScrollHandler() = default;
};

/// Each frame, for the selected object.
class IUpdateSelectedHandler {
public:
    virtual void OnUpdateSelected(const Ref<BaseEventData>& event) = 0;

protected:
    ~IUpdateSelectedHandler() = default;
};

class ISelectHandler {
public:
    virtual void OnSelect(const Ref<BaseEventData>& event) = 0;

protected:
    ~ISelectHandler() = default;
};

class IDeselectHandler {
public:
    virtual void OnDeselect(const Ref<BaseEventData>& event) = 0;

protected:
    ~IDeselectHandler() = default;
};

class IMoveHandler {
public:
    virtual void OnMove(const Ref<AxisEventData>& event) = 0;

protected:
    ~IMoveHandler() = default;
};

/// At the press, for the object that would be dragged.
class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(const Ref<PointerEventData>& event) = 0;

protected:
    ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(const Ref<PointerEventData>& event) = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(const Ref<PointerEventData>& event) = 0;

protected:
    ~IEndDragHandler() = default;
};

class ISubmitHandler {
public:
    virtual void OnSubmit(const Ref<BaseEventData>& event) = 0;

protected:
    ~ISubmitHandler() = default;
};

class ICancelHandler {
public:
    virtual void OnCancel(const Ref<BaseEventData>& event) = 0;

protected:
    ~ICancelHandler() = default;
};

} // namespace Engine
