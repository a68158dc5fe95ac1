/*
 * Settles at the start of a drag whether the own view or the table view takes it, then sends the
 * later events by the stored direction until the end enables both again.
 */
#include "GamePlay/UIExpand/NestedTableView.h"

#include "Engine/Base/FieldTable.h"
#include "GamePlay/UIExpand/NestedDrag.h"

DEFINE_TYPE(NestedTableView) {
    table.Field<&NestedTableView::tableViewRoot>("tableViewRoot")
        .Field<&NestedTableView::thisIsUpAndDown>("thisIsUpAndDown")
        .Field<&NestedTableView::thisScrollRect>("thisScrollRect");
}

using UIExpand::TableView;

void NestedTableView::Awake() {
    if (!thisScrollRect) {
        thisScrollRect = GetComponent<ScrollRect>();
    }
    if (!tableViewRoot) {
        tableViewRoot = GetComponentInParent<TableView>();
    }
}

void NestedTableView::OnBeginDrag(const Ref<PointerEventData>& event) {
    // A delta of (8, 3) is horizontal: with `thisIsUpAndDown` true the table view takes the drag,
    // with false the own view does.
    isHorizontalMove = NestedDrag::IsHorizontal(*event);
    ScrollRect& own = *thisScrollRect;
    // Dereferenced before either view is switched, so a missing table view raises with both
    // enabled states untouched.
    TableView& outer = *tableViewRoot;
    outer.SetEnabled(!IsOwnDrag());
    own.SetEnabled(IsOwnDrag());
    IsOwnDrag() ? own.OnBeginDrag(event) : outer.OnBeginDrag(event);
}

void NestedTableView::OnDrag(const Ref<PointerEventData>& event) {
    IsOwnDrag() ? thisScrollRect->OnDrag(event) : tableViewRoot->OnDrag(event);
}

void NestedTableView::OnEndDrag(const Ref<PointerEventData>& event) {
    // The table view's end-drag action may destroy either view: the handles tell.
    const Handle<TableView> outer = tableViewRoot;
    const Handle<ScrollRect> own = thisScrollRect;
    IsOwnDrag() ? own->OnEndDrag(event) : outer->OnEndDrag(event);
    NestedDrag::EnableBoth(outer, own);
}
