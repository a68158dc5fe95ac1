/*
 * Ties the glyph resolution to the canvas scale, within fixed bounds.
 */
#include "Engine/UI/Text.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(Text) {}

float Text::GetPixelsPerUnit() const {
    return Clamp(GetCanvasScale(), 0.01f, 100.0f);
}

} // namespace Engine
