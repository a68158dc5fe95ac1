#pragma once

#include "GamePlay/UIExpand/TableView.h"

/// Sits on a scroll view inside a table view that scrolls the other way (a strip in a list, or the
/// reverse). At the start of each drag it gives the whole gesture to one of the two, from the
/// drag's direction, switches the other off until the drag ends and hands it every drag event.
/// The view that is switched off ignores the gesture, whichever of them the event system reaches
/// first.
///
/// A component of the scene, on the main thread. The table view's end-drag action may destroy
/// either view or this component.
class NestedTableView : public Component,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
    DECLARE_TYPE(NestedTableView, Component)

public:
    /// Finds the scroll view on its object and the nearest table view at or above it, when they
    /// were not given.
    void Awake() override;

    void SetTableViewRoot(Handle<UIExpand::TableView> tableView) { tableViewRoot = tableView; }

    // Without a table view to hand them to, drags raise a null-reference error.
    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;

    Handle<UIExpand::TableView> tableViewRoot;
    /// True: the own scroll view scrolls vertically.
    bool thisIsUpAndDown = true;
    Handle<ScrollRect> thisScrollRect;
    bool isHorizontalMove = false;

private:
    /// Whether the drag runs along the own scroll view.
    bool IsOwnDrag() const { return isHorizontalMove != thisIsUpAndDown; }
};
