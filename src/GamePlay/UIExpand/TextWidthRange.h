#pragma once

#include "Engine/UI/SdfText.h"

namespace UIExpand {

/// Makes its rectangle as wide as the text on its object wants, within `minWidth` and `maxWidth`.
/// Acts only when asked. Owned by its scene object; main thread.
class TextWidthRange final : public Component {
    DECLARE_TYPE(TextWidthRange, Component)

public:
    float minWidth = 0;
    float maxWidth = 0;

    /// Sets the text and fits the width to it.
    void SetText(std::string value);

    /// The size delta becomes the width and `size.y`, which stays as authored: zero by default.
    void ResetWidth();

private:
    SdfText& GetTextComponent();

    Handle<SdfText> _txt;
    Handle<RectTransform> _rt;
    float preferredWidth = 0;
    Vector2 size;
};

} // namespace UIExpand
