/*
 * Resolves an index to a sprite through `TakeLook` and writes it to images or sprite renderers, as
 * `graphicType` selects, passing over empty handles. The list itself can be edited by slot.
 */
#include "GamePlay/UIExpand/SpriteChanger.h"

#include "Engine/Base/FieldTable.h"

namespace UIExpand {

DEFINE_TYPE(SpriteChanger) {
    table.Field<&SpriteChanger::graphicType>("graphicType")
        .Field<&SpriteChanger::sprites>("sprites")
        .Field<&SpriteChanger::autoNativeSize>("autoNativeSize");
}

void SpriteChanger::ChangeToIndex(int idx) {
    const Ref<Sprite> sprite = TakeLook(sprites, idx);
    if (!sprite) {
        return;
    }
    if (graphicType == GraphicType::Image) {
        ChangeSprite_Image(sprite);
    } else {
        ChangeSprite_SpriteRenderer(sprite);
    }
}

void SpriteChanger::ChangeSprite_Image(const Ref<Sprite>& sprite) {
    for (const Handle<Image>& image : TargetsOf(images)) {
        if (image) {
            image->SetSprite(sprite);
            if (autoNativeSize) {
                // Comes after the sprite is set, because the native size is that of the sprite the
                // image holds.
                image->SetNativeSize();
            }
        }
    }
}

void SpriteChanger::ChangeSprite_SpriteRenderer(const Ref<Sprite>& sprite) {
    for (const Handle<SpriteRenderer>& renderer : TargetsOf(spriteRenderers)) {
        if (renderer) {
            renderer->sprite = sprite;
        }
    }
}

// A slot outside the list is ignored; a null sprite is stored like another and so empties the
// slot.
void SpriteChanger::ReplaceSprite(int slot, Ref<Sprite> sprite) {
    if (slot >= 0 && slot < CountOf(sprites)) {
        sprites->At(slot) = std::move(sprite);
    }
}

void SpriteChanger::ExchangeSprite(int Fdx, int Tdx) {
    if (Fdx >= CountOf(sprites) || Tdx >= CountOf(sprites)) {
        return;
    }
    index = -1;
    Ref<Sprite>& from = sprites->At(Fdx);
    Ref<Sprite>& to = sprites->At(Tdx);
    // With either slot empty nothing is swapped, although the applied index is already forgotten.
    if (from && to) {
        std::swap(from, to);
    }
}

} // namespace UIExpand
