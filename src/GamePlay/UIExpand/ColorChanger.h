#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Graphic.h"
#include "GamePlay/UIExpand/UIChangerBase.h"

namespace UIExpand {

/// Tints UI graphics or sprite renderers with one colour of a list. Owned by its scene object; main
/// thread.
class ColorChanger final : public UIChangerBase {
    DECLARE_TYPE(ColorChanger, UIChangerBase)

public:
    enum class GraphicType { UIGraphic, SpriteRender };

    GraphicType graphicType = GraphicType::UIGraphic;
    Ref<Array<Color>> colors = MakeRef<Array<Color>>();

    void ChangeToIndex(int idx) override;

    /// These two tint their kind of target whatever `graphicType` says, and leave `index` alone.
    void ChangeColor_Graphic(Color color);
    void ChangeColor_SpriteRenderer(Color color);

private:
    std::optional<std::vector<Handle<Graphic>>> graphics;
    std::optional<std::vector<Handle<SpriteRenderer>>> spriteRenderers;
};

ENUM_NAMES(ColorChanger::GraphicType, UIGraphic, SpriteRender);

} // namespace UIExpand
