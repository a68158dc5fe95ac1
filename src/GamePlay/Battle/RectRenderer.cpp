/*
 * Registers the rectangle in the type's field table under its member name.
 */
#include "GamePlay/Battle/RectRenderer.h"

#include "Engine/Base/FieldTable.h"

DEFINE_TYPE(RectRenderer) {
    table.Field<&RectRenderer::m_rect>("m_rect");
}
