/*
 * Registers the element's fields by name and turns a change into a layout request for its own
 * rectangle. The setters and the enable hooks declared in the header end in `SetDirty`, which
 * needs the object to have a `RectTransform`.
 */
#include "Engine/UI/Layout/LayoutElement.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/Layout/Layout.h"

inline namespace Engine {

DEFINE_TYPE(LayoutElement) {
    table.Field<&LayoutElement::ignoreLayout>("ignoreLayout")
        .Field<&LayoutElement::minWidth>("minWidth")
        .Field<&LayoutElement::preferredWidth>("preferredWidth")
        .Field<&LayoutElement::flexibleWidth>("flexibleWidth")
        .Field<&LayoutElement::minHeight>("minHeight")
        .Field<&LayoutElement::preferredHeight>("preferredHeight")
        .Field<&LayoutElement::flexibleHeight>("flexibleHeight")
        .Field<&LayoutElement::layoutPriority>("layoutPriority");
}

void LayoutElement::SetDirty() const {
    Layout::MarkDirty(GetRectTransform());
}

} // namespace Engine
