/*
 * Routes a whole drag by one choice: `OnBeginDrag` stores the direction, and the later handlers
 * read it through `OuterTakes`, which falls back to the own view if the list goes away midway. The
 * begin must come first, and the end must follow for both views to be enabled again.
 */
#include "GamePlay/UIExpand/NestedScrollRect.h"

#include "Engine/Base/FieldTable.h"
#include "GamePlay/UIExpand/NestedDrag.h"

DEFINE_TYPE(OuterLoopList) {}

DEFINE_TYPE(NestedScrollRect) {
    table.Field<&NestedScrollRect::anotherScrollRect>("anotherScrollRect")
        .Field<&NestedScrollRect::thisIsUpAndDown>("thisIsUpAndDown")
        .Field<&NestedScrollRect::thisScrollRect>("thisScrollRect");
}

void NestedScrollRect::Awake() {
    if (!thisScrollRect) {
        thisScrollRect = GetComponent<ScrollRect>();
    }
    if (!anotherScrollRect) {
        anotherScrollRect = GetComponentInParent<OuterLoopList>();
    }
}

template <class Handler>
void NestedScrollRect::PassToOuter(void (Handler::*method)(const Ref<PointerEventData>&),
                                   const Ref<PointerEventData>& event) {
    // A local copy, since the first handler may destroy this component; no member is read after
    // it.
    const Handle<OuterLoopList> outer = anotherScrollRect;
    if (const Handle<ScrollRect> view = outer->GetScrollRect()) {
        (static_cast<Handler&>(*view).*method)(event);
    }
    // Its scroll view may have ended the list.
    if (outer) {
        (static_cast<Handler&>(*outer).*method)(event);
    }
}

void NestedScrollRect::OnBeginDrag(const Ref<PointerEventData>& event) {
    isHorizontalMove = NestedDrag::IsHorizontal(*event);
    ScrollRect& own = *thisScrollRect;
    if (anotherScrollRect) {
        if (const Handle<ScrollRect> outer = anotherScrollRect->GetScrollRect()) {
            outer->SetEnabled(OuterTakes());
        }
    }
    // Runs without a list too: `OuterTakes` is then false and the own view is switched on.
    own.SetEnabled(!OuterTakes());
    OuterTakes() ? PassToOuter(&IBeginDragHandler::OnBeginDrag, event) : own.OnBeginDrag(event);
}

void NestedScrollRect::OnDrag(const Ref<PointerEventData>& event) {
    OuterTakes() ? PassToOuter(&IDragHandler::OnDrag, event) : thisScrollRect->OnDrag(event);
}

void NestedScrollRect::OnEndDrag(const Ref<PointerEventData>& event) {
    // Both handles are copied before the event goes out, as its handler may destroy this component
    // and its fields.
    const Handle<OuterLoopList> outer = anotherScrollRect;
    const Handle<ScrollRect> own = thisScrollRect;
    OuterTakes() ? PassToOuter(&IEndDragHandler::OnEndDrag, event) : own->OnEndDrag(event);
    NestedDrag::EnableBoth(outer ? outer->GetScrollRect() : Handle<ScrollRect>(), own);
}
