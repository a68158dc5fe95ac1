#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/UI/Image.h"
#include "GamePlay/UIExpand/UIChangerBase.h"

namespace UIExpand {

/// Gives UI images or renderers one material of a list. Owned by its scene object; main thread.
class MaterialChanger final : public UIChangerBase {
    DECLARE_TYPE(MaterialChanger, UIChangerBase)

public:
    enum class GraphicType { Image, Renderer };

    GraphicType graphicType = GraphicType::Renderer;
    Ref<Array<Ref<Material>>> mats = MakeRef<Array<Ref<Material>>>();

    void ChangeToIndex(int idx) override;

private:
    void ChangeMaterial_Image(const Ref<Material>& material);
    void ChangeMaterial_Renderer(const Ref<Material>& material);

    std::optional<std::vector<Handle<Image>>> images;
    std::optional<std::vector<Handle<Renderer>>> renderers;
};

ENUM_NAMES(MaterialChanger::GraphicType, Image, Renderer);

} // namespace UIExpand
