/*
 * Draws a graphic six times from one triangle list: a shadow copy, four outline copies and the
 * graphic itself, last so that it lies on top. The setters only store a value and have the mesh
 * rebuilt; `ModifyMesh` reads the fields when that happens.
 */
#include "GamePlay/UIExpand/OutlineShadow.h"

#include "Core.Runtime/Pools/ListPool.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/UI/Shadow.h"

#include <algorithm>

namespace UIExpand {

DEFINE_TYPE(OutlineShadow) {
    table.Field<&OutlineShadow::m_OutlineEffectColor>("m_OutlineEffectColor")
        .Field<&OutlineShadow::m_OutlineEffectDistance>("m_OutlineEffectDistance")
        .Field<&OutlineShadow::m_OutlineUseGraphicAlpha>("m_OutlineUseGraphicAlpha")
        .Field<&OutlineShadow::m_ShadowEffectColor>("m_ShadowEffectColor")
        .Field<&OutlineShadow::m_ShadowEffectDistance>("m_ShadowEffectDistance")
        .Field<&OutlineShadow::m_ShadowUseGraphicAlpha>("m_ShadowUseGraphicAlpha");
}

// A colour or a switch written again still rebuilds, as scripts that restore a look expect.
void OutlineShadow::SetOutlineEffectColor(Color value) {
    m_OutlineEffectColor = value;
    SetVerticesDirty();
}

void OutlineShadow::SetOutlineUseGraphicAlpha(bool value) {
    m_OutlineUseGraphicAlpha = value;
    SetVerticesDirty();
}

void OutlineShadow::SetShadowEffectColor(Color value) {
    m_ShadowEffectColor = value;
    SetVerticesDirty();
}

void OutlineShadow::SetShadowUseGraphicAlpha(bool value) {
    m_ShadowUseGraphicAlpha = value;
    SetVerticesDirty();
}

void OutlineShadow::SetDistance(Vector2& field, Vector2 value) {
    // Each axis is clamped alone, so (750, -20) becomes (600, -20) and the direction may change.
    const auto clamp = [](float axis) {
        return std::clamp(axis, -kMaxEffectDistance, kMaxEffectDistance);
    };
    SetVisual(field, Vector2(clamp(value.x), clamp(value.y)));
}

void OutlineShadow::ModifyMesh(MeshBuilder& mesh) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    constexpr std::size_t maxIndices = 1 << 19;
    // Checked before anything is changed, so the mesh is intact when this throws. At the limit of
    // 524,288 indices the sixfold list holds 3,145,728 vertices.
    if (mesh.GetIndices().size() > maxIndices) {
        throw std::length_error("the mesh is too large to be given an outline and a shadow");
    }
    const auto triangles = Core::ListPool<Vertex>::Get();
    mesh.GetTriangleList(*triangles);
    const std::size_t n = triangles->size();
    triangles->reserve(n * 6);
    Shadow::Cast(*triangles, 0, Color32::From(m_ShadowEffectColor), m_ShadowEffectDistance,
                 m_ShadowUseGraphicAlpha);
    const Color32 outline = Color32::From(m_OutlineEffectColor);
    const Vector2 d = m_OutlineEffectDistance;
    // The four diagonals of the distance: (1, -1) gives (1, -1), (1, 1), (-1, -1) and (-1, 1). A
    // sign in the distance changes only their order.
    const Vector2 offsets[] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    for (std::size_t pass = 0; pass < std::size(offsets); ++pass) {
        // The start skips the copies already made, so that only the graphic is cast. With n = 6
        // the passes start at 6, 12, 18 and 24, and the graphic ends up at 30 to 35.
        Shadow::Cast(*triangles, n * (pass + 1), outline, offsets[pass], m_OutlineUseGraphicAlpha);
    }
    mesh.SetTriangleList(*triangles);
}

} // namespace UIExpand
