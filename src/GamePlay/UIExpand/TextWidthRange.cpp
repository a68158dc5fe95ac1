/*
 * Measures the text's preferred width, clamps it and writes it to the rectangle's size delta;
 * `SetText` does so after each change, while other changes to the text need a call to
 * `ResetWidth`.
 */
#include "GamePlay/UIExpand/TextWidthRange.h"

#include "Engine/Base/FieldTable.h"

namespace UIExpand {

DEFINE_TYPE(TextWidthRange) {
    table.Field<&TextWidthRange::minWidth>("minWidth")
        .Field<&TextWidthRange::maxWidth>("maxWidth")
        .Field<&TextWidthRange::size>("size");
}

// The object must carry an `SdfText`, as the result is a reference.
SdfText& TextWidthRange::GetTextComponent() {
    if (!_txt) {
        _txt = GetComponent<SdfText>();
    }
    return *_txt;
}

void TextWidthRange::SetText(std::string value) {
    GetTextComponent().SetText(std::move(value));
    ResetWidth();
}

void TextWidthRange::ResetWidth() {
    preferredWidth = GetTextComponent().GetPreferredWidth();
    // Below the minimum wins over above the maximum, when the two cross.
    float width = preferredWidth;
    // Within 50 and 200, a preferred width of 30 becomes 50 and one of 260 becomes 200.
    if (width < minWidth) {
        width = minWidth;
    } else if (width > maxWidth) {
        width = maxWidth;
    }
    size.x = width;
    if (!_rt) {
        _rt = GetComponent<RectTransform>();
    }
    _rt->SetSizeDelta(size);
}

} // namespace UIExpand
