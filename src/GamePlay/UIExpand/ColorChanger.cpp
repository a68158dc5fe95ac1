/*
 * Picks a colour by index and tints the kind of target that `graphicType` names, skipping absent
 * ones.
 */
#include "GamePlay/UIExpand/ColorChanger.h"

#include "Engine/Base/FieldTable.h"

namespace UIExpand {

DEFINE_TYPE(ColorChanger) {
    table.Field<&ColorChanger::graphicType>("graphicType").Field<&ColorChanger::colors>("colors");
}

void ColorChanger::ChangeToIndex(int idx) {
    // Asking for the current index again does nothing, so a colour edited in the list shows only
    // after a switch to another index and back.
    if (idx >= CountOf(colors) || idx == index) {
        return;
    }
    const Color color = colors->At(idx);
    index = idx;
    if (graphicType == GraphicType::UIGraphic) {
        ChangeColor_Graphic(color);
    } else {
        ChangeColor_SpriteRenderer(color);
    }
}

void ColorChanger::ChangeColor_Graphic(Color color) {
    for (const Handle<Graphic>& graphic : TargetsOf(graphics)) {
        if (graphic) {
            graphic->SetColor(color);
        }
    }
}

void ColorChanger::ChangeColor_SpriteRenderer(Color color) {
    for (const Handle<SpriteRenderer>& renderer : TargetsOf(spriteRenderers)) {
        if (renderer) {
            renderer->color = color;
        }
    }
}

} // namespace UIExpand
