/*
 * Looks the colour up once and then writes it to the renderers' materials, so a bad index is
 * turned away before any material is touched.
 */
#include "GamePlay/Battle/SkillRangeArea.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Material.h"
#include "GamePlay/Battle/BattleMarkers.h"

DEFINE_TYPE(SkillRangeArea) {
    table.Field<&SkillRangeArea::renderers>("renderers")
        .Field<&SkillRangeArea::colors>("colors")
        .Field<&SkillRangeArea::colorIndex>("colorIndex");
}

void SkillRangeArea::SetColor(int idx) {
    static const PropertyId colorId("_Color");
    const Color* color = FindPaletteColor(colors, idx);
    if (!color) {
        return;
    }
    ForEachRenderer(renderers, [&](const Renderer& renderer) {
        // A renderer without a material is skipped; a material met twice just gets the same colour
        // again.
        if (const Ref<Material> material = renderer.GetSharedMaterial()) {
            material->SetColor(colorId, *color);
        }
    });
}
