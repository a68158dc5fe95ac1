#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "GamePlay/UIExpand/UIChangerBase.h"

namespace UIExpand {

/// Shows one sprite of a list on UI images or sprite renderers. Owned by its scene object; main
/// thread.
class SpriteChanger final : public UIChangerBase {
    DECLARE_TYPE(SpriteChanger, UIChangerBase)

public:
    enum class GraphicType { Image, SpriteRender };

    GraphicType graphicType = GraphicType::Image;
    Ref<Array<Ref<Sprite>>> sprites = MakeRef<Array<Ref<Sprite>>>();
    /// Sizes each image to its new sprite.
    bool autoNativeSize = false;

    void ChangeToIndex(int idx) override;

    /// These two show a sprite on their kind of target whatever `graphicType` says, and leave
    /// `index` alone.
    void ChangeSprite_Image(const Ref<Sprite>& sprite);
    void ChangeSprite_SpriteRenderer(const Ref<Sprite>& sprite);

    /// Edits the list only: what is shown changes with the next index.
    void ReplaceSprite(int slot, Ref<Sprite> sprite);
    /// Also forgets the applied index, so that applying the same index again shows the swap.
    void ExchangeSprite(int Fdx, int Tdx);

private:
    std::optional<std::vector<Handle<Image>>> images;
    std::optional<std::vector<Handle<SpriteRenderer>>> spriteRenderers;
};

ENUM_NAMES(SpriteChanger::GraphicType, Image, SpriteRender);

} // namespace UIExpand
