/*
 * Queues the layout that the component's own rectangle belongs to, whenever a controller changes.
 */
#include "Engine/UI/Layout/LayoutController.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/Layout/Layout.h"

inline namespace Engine {

DEFINE_TYPE(LayoutController) {}

void LayoutController::SetDirty() const {
    Layout::MarkDirty(GetRectTransform());
}

} // namespace Engine
