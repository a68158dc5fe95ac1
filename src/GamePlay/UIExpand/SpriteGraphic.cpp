/*
 * Copies a supplied mesh into the canvas builder and adds the cell size and strip data to its
 * vertices. A new mesh only marks the vertices dirty, while `UpdateG` also flushes the canvas
 * updates. The texture fallback goes through `GetMaterial`, so the strip material's own texture is
 * considered too.
 */
#include "GamePlay/UIExpand/SpriteGraphic.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/UI/CanvasUpdate.h"

#include <algorithm>

namespace UIExpand {

namespace {

// `GetMaterial` hands out a reference to this member, so the holder has to outlive its callers.
struct StripMaterial {
    const Ref<Material> material = Material::WithShader("UI/SpriteStrip");
};

} // namespace

DEFINE_TYPE(SpriteGraphic) {
    table.Field<&SpriteGraphic::tex>("tex")
        .Field<&SpriteGraphic::spSize>("spSize")
        .Field<&SpriteGraphic::aniLenght>("m_aniLenght");
}

void SpriteGraphic::SetMeshAndChange(Ref<Mesh> value) {
    mesh = std::move(value);
    SetVerticesDirty();
}

void SpriteGraphic::UpdateG() {
    SetVerticesDirty();
    CanvasUpdate::Flush();
}

const Ref<Material>& SpriteGraphic::GetMaterial() const {
    const Ref<Material>& own = MaskableGraphic::GetMaterial();
    // Still having the default material counts as having none of its own.
    return own == GetDefaultMaterial() ? Immortal<StripMaterial>().material : own;
}

Ref<Texture> SpriteGraphic::GetMainTexture() const {
    if (tex) {
        return tex;
    }
    if (Ref<Texture> texture = GetMaterial()->GetMainTexture()) {
        return texture;
    }
    return Texture2D::GetWhite();
}

void SpriteGraphic::OnPopulateMesh(MeshBuilder& builder) {
    if (!mesh) {
        return;
    }
    const Ref<Texture> texture = GetMainTexture();
    // A 32 by 32 cell in a 256 by 128 texture gives (0.125, 0.25); `max` keeps a texture of no
    // size from dividing by zero.
    const Vector2 cell{spSize.x / static_cast<float>(std::max(1, texture->GetWidth())),
                       spSize.y / static_cast<float>(std::max(1, texture->GetHeight()))};
    const std::vector<Vector3>& positions = mesh->GetVertices();
    const std::vector<Vector2>& uv = mesh->GetUVs(0);
    const std::vector<Vector2>& frames = mesh->GetUVs(1);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // A mesh with fewer coordinates than vertices gets zeros for the rest instead of a read
        // past the end.
        Vertex vertex{
            .position = positions[i], .uv0 = i < uv.size() ? uv[i] : Vector2(), .uv1 = cell};
        // A strip carries its frame count and strip index; anything else is white.
        if (const Vector2 frame = i < frames.size() ? frames[i] : Vector2(); frame.x > 1) {
            // A channel is one byte, so both numbers have to stay within 0 to 255: 8 frames of
            // strip 3 give red 8 and green 3.
            vertex.color.r = static_cast<std::uint8_t>(WholePart(frame.x));
            vertex.color.g = static_cast<std::uint8_t>(WholePart(frame.y));
        }
        builder.AddVertex(vertex);
    }
    const std::vector<int>& triangles = mesh->GetTriangles();
    // Takes whole triples only: of seven indices, six make two triangles and the last is left out.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        builder.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
    }
}

} // namespace UIExpand
