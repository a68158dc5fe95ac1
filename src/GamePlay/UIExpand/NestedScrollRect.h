#pragma once

#include "Engine/UI/ScrollRect.h"

/// A looping list that a `NestedScrollRect` can sit in: a component of the list's own, which
/// owns a scroll view and handles the drags itself as well. The list that the game's lists are
/// built with comes as a package of its own and derives from this.
class OuterLoopList : public Component,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
    DECLARE_TYPE(OuterLoopList, Component)

public:
    /// None while the list has no scroll view.
    virtual Handle<ScrollRect> GetScrollRect() const = 0;

protected:
    OuterLoopList() = default;
};

/// Sits on a vertical scroll view inside a looping list that scrolls sideways. At the start of
/// each drag it gives the gesture to one of them, from the drag's direction: a sideways drag to
/// the list, a vertical one to its own view; it switches the other's scroll view off until the
/// drag ends and hands the taker every drag event. The list gets each event twice: through its
/// scroll view, then through its own handler.
///
/// A component of the scene, on the main thread; the event system alone calls it. The list's
/// handlers may destroy either view or this component.
class NestedScrollRect : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
    DECLARE_TYPE(NestedScrollRect, Component)

public:
    /// Finds the scroll view on its object and the nearest list at or above it, when they were
    /// not given; without a list, every drag goes to the own view.
    void Awake() override;

    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;

    Handle<OuterLoopList> anotherScrollRect;
    /// Not read: the own view is always taken as the vertical one.
    bool thisIsUpAndDown = true;
    Handle<ScrollRect> thisScrollRect;
    bool isHorizontalMove = false;

private:
    bool OuterTakes() const { return isHorizontalMove && anotherScrollRect; }
    /// Through the list's scroll view first, then its own handler.
    template <class Handler>
    void PassToOuter(void (Handler::*method)(const Ref<PointerEventData>&),
                     const Ref<PointerEventData>& event);
};
