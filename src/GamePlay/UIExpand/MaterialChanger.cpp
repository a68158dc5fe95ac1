/*
 * Puts the material at one index of `mats` on the images or on the renderers that `TargetsOf`
 * yields, as `graphicType` picks; one call never touches both kinds.
 */
#include "GamePlay/UIExpand/MaterialChanger.h"

#include "Engine/Base/FieldTable.h"

namespace UIExpand {

DEFINE_TYPE(MaterialChanger) {
    table.Field<&MaterialChanger::graphicType>("graphicType").Field<&MaterialChanger::mats>("mats");
}

void MaterialChanger::ChangeToIndex(int idx) {
    const Ref<Material> material = TakeLook(mats, idx);
    // An empty entry ends the call here, so the targets keep the material they have.
    if (!material) {
        return;
    }
    if (graphicType == GraphicType::Image) {
        ChangeMaterial_Image(material);
    } else {
        ChangeMaterial_Renderer(material);
    }
}

void MaterialChanger::ChangeMaterial_Image(const Ref<Material>& material) {
    for (const Handle<Image>& image : TargetsOf(images)) {
        // An empty handle is passed over and the rest still get the material.
        if (image) {
            image->SetMaterial(material);
        }
    }
}

void MaterialChanger::ChangeMaterial_Renderer(const Ref<Material>& material) {
    for (const Handle<Renderer>& renderer : TargetsOf(renderers)) {
        if (renderer) {
            renderer->SetSharedMaterial(material);
        }
    }
}

} // namespace UIExpand
