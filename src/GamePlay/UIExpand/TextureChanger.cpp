/*
 * Sets the texture at an index of `texs` on the renderer's material.
 */
#include "GamePlay/UIExpand/TextureChanger.h"

#include "Engine/Base/FieldTable.h"

namespace UIExpand {

DEFINE_TYPE(TextureChanger) {
    table.Field<&TextureChanger::re>("re")
        .Field<&TextureChanger::texs>("texs")
        .Field<&TextureChanger::shaderProperty>("shaderProperty");
}

void TextureChanger::ChangeToIndex(int idx) {
    // A null list counts as zero, so index 0 returns here too. An empty entry keeps the current
    // texture.
    if (idx >= CountOf(texs)) {
        return;
    }
    const Ref<Texture> texture = texs->At(idx);
    if (texture) {
        re->GetMaterial()->SetTexture(shaderProperty, texture);
    }
}

} // namespace UIExpand
