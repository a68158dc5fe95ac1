#pragma once

#include "Engine/UI/Text.h"

namespace UIExpand {

/// Steps the font of the text on its object down, within its best-fit sizes, until the text is no
/// taller than its rectangle. Acts only when asked. Owned by its scene object; main thread.
class TextFit final : public Component {
    DECLARE_TYPE(TextFit, Component)

public:
    /// Without a text on the object, nothing. When no size fits, the text keeps the smallest.
    void ResizeText();

private:
    Handle<Text> m_text;
};

} // namespace UIExpand
