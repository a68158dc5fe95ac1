#pragma once

#include "Engine/UI/TextGraphic.h"

inline namespace Engine {

/// A text whose glyphs are drawn for the very pixels they cover on its canvas: the sharpest there
/// is, for as long as it is not scaled. By default, lines that do not fit are left out.
class Text : public TextGraphic {
    DECLARE_TYPE(Text, TextGraphic)

public:
    Text() : TextGraphic(TextOverflow::Truncate) {}

    float GetPixelsPerUnit() const override;
};

} // namespace Engine
