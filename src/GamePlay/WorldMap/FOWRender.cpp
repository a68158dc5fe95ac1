/*
 * Gives the fog's current texture and fade to a material just before its object is drawn. Start
 * settles which material that is: the one set beforehand, or else that of a renderer on or below
 * the object.
 */
#include "GamePlay/WorldMap/FOWRender.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/WorldMap/FOWSystem.h"

DEFINE_TYPE(FOWRender) {
    table.Field<&FOWRender::mMat>("mMat");
}

void FOWRender::Activate(bool active) {
    // The facade asks every frame.
    if (IsActive() != active) {
        GetSceneObject().SetActive(active);
    }
}

bool FOWRender::IsActive() const {
    return GetSceneObject().IsActiveSelf();
}

void FOWRender::Start() {
    if (!mMat) {
        if (const Handle<Renderer> renderer = GetComponentInChildren<Renderer>()) {
            mMat = renderer->GetSharedMaterial();
        }
    }
    if (!mMat) {
        SetEnabled(false);
    }
}

void FOWRender::OnWillRenderObject() {
    static const PropertyId mainTexture("_MainTex");
    static const PropertyId blendFactor("_BlendFactor");
    const Handle<FOWSystem> system = FOWSystem::Existing();
    // Until the fog's first upload there is no texture, and the material keeps what it had.
    if (mMat && system && system->GetTexture()) {
        mMat->SetTexture(mainTexture, system->GetTexture());
        mMat->SetFloat(blendFactor, system->GetBlendFactor());
    }
}
