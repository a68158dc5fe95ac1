/*
 * Draws the texture as one rectangle with the chosen uv area, and can take its size from the
 * texture.
 */
#include "Engine/UI/RawImage.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(RawImage) {
    table.Field<&RawImage::texture>("texture").Field<&RawImage::uvRect>("uvRect");
}

void RawImage::SetNativeSize() {
    if (texture) {
        // Half the width of a 256 pixel texture gives 128. A negative uv width mirrors the image,
        // so its sign is dropped.
        SetFixedSize({static_cast<float>(texture->GetWidth()) * std::abs(uvRect.width),
                      static_cast<float>(texture->GetHeight()) * std::abs(uvRect.height)});
    }
}

void RawImage::OnPopulateMesh(MeshBuilder& builder) {
    builder.AddRect(GetPixelAdjustedRect(), Color32::From(GetColor()), uvRect);
}

} // namespace Engine
