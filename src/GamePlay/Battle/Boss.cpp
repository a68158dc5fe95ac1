/*
 * Gathers materials once, in `Awake`, and writes the two shadow vectors into them in `Update`. A
 * change to either vector therefore shows from the next update, while a renderer added after
 * waking is not reached.
 */
#include "GamePlay/Battle/Boss.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SkinnedMeshRenderer.h"
#include "Engine/Scene/SceneObject.h"

DEFINE_TYPE(Boss) {
    table.Field<&Boss::projdir>("projdir").Field<&Boss::shadowPlane>("shadowPlane");
}

void Boss::Awake() {
    for (const Handle<SkinnedMeshRenderer>& renderer :
         GetComponentsInChildren<SkinnedMeshRenderer>()) {
        if (Ref<Material> material = renderer->GetMaterial()) {
            mMatList.push_back(std::move(material));
        }
    }
}

void Boss::Update() {
    // Static, so the names are turned into ids only once, for all instances.
    static const PropertyId lightDirId("_LightDir"), shadowPlaneId("_ShadowPlane");
    for (const Ref<Material>& material : mMatList) {
        if (material) {
            material->SetVector(lightDirId, projdir);
            material->SetVector(shadowPlaneId, shadowPlane);
        }
    }
}
