/*
 * Gives a mesh a shadow by doubling its triangle list: the earlier half becomes the moved,
 * recoloured copy and the originals follow, so they are drawn over it.
 */
#include "Engine/UI/Shadow.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(Shadow) {
    table.Field<&Shadow::effectColor>("effectColor")
        .Field<&Shadow::effectDistance>("effectDistance")
        .Field<&Shadow::useGraphicAlpha>("useGraphicAlpha");
}

void Shadow::Cast(std::vector<Vertex>& triangles, std::size_t first, Color32 color, Vector2 offset,
                  bool useGraphicAlpha) {
    // The end is fixed beforehand, as the loop itself makes the list grow.
    for (std::size_t i = first, end = triangles.size(); i < end; ++i) {
        triangles.push_back(triangles[i]);
        // Taken after the push, which may move the storage. With the graphic's alpha, 128 on 128
        // gives 128 * 128 / 255 = 64.
        Vertex& shadow = triangles[i];
        const int alpha = useGraphicAlpha ? color.a * shadow.color.a / 255 : color.a;
        shadow.position += Vector3::FromXY(offset);
        shadow.color = {color.r, color.g, color.b, static_cast<std::uint8_t>(alpha)};
    }
}

void Shadow::ModifyMesh(MeshBuilder& mesh) {
    // Each shadow on an object doubles its mesh.
    constexpr std::size_t maxIndices = 1 << 21;
    if (mesh.GetIndices().size() > maxIndices) {
        throw std::length_error("the mesh is too large to be given a shadow");
    }
    static std::vector<Vertex> triangles;
    mesh.GetTriangleList(triangles);
    Cast(triangles, 0, Color32::From(effectColor), effectDistance, useGraphicAlpha);
    mesh.SetTriangleList(triangles);
}

} // namespace Engine
