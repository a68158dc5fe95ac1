/*
 * Swaps the default material for a hexagon one and, once the base image has built its mesh, writes
 * the place of each vertex into `uv1`.
 */
#include "GamePlay/UIExpand/MazeHexImage.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/MeshBuilder.h"

DEFINE_TYPE(MazeHexImage) {}

const Ref<Material>& MazeHexImage::GetMaterial() const {
    const Ref<Material>& own = Image::GetMaterial();
    if (own != GetDefaultMaterial()) {
        return own;
    }
    // A failed search leaves this null, so the next read searches again.
    if (!hexMaterial) {
        if (const Ref<Shader> shader = Shader::Find("Custom/UI/MazeHexImage")) {
            hexMaterial = MakeRef<Material>(shader);
        }
    }
    return hexMaterial ? hexMaterial : own;
}

void MazeHexImage::OnPopulateMesh(MeshBuilder& builder) {
    Image::OnPopulateMesh(builder);
    const Rect& area = GetRectTransform().GetRect();
    // An empty rectangle would divide by zero below.
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    for (Vertex& vertex : builder.GetVertices()) {
        vertex.uv1 = {(vertex.position.x - area.x) / area.width,
                      (vertex.position.y - area.y) / area.height};
    }
}
