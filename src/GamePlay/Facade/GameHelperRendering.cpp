/*
 * Applies one rendering change across an object's hierarchy. The public setters supply a small
 * lambda, and the templates at the top do the walking: ChangeMaterials builds on ChangeRenderers,
 * and ChangeParticleSystems handles particle systems separately. A null object makes these setters
 * do nothing. The last functions write global shader values and scene-wide render settings
 * instead.
 */
#include "GamePlay/Facade/GameHelper.h"

#include "Core.Runtime/Pools/ListPool.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderSettings.h"

// Rendering changes over an object and its descendants.

namespace {

/// Over the renderers on the tree's active objects, from a pooled list.
template <class Change>
void ChangeRenderers(const Handle<SceneObject>& go, Change change) {
    if (!go) {
        return;
    }
    const auto renderers = Core::ListPool<Handle<Renderer>>::Get();
    go->CollectComponentsInChildren(*renderers);
    for (const Handle<Renderer>& renderer : *renderers) {
        change(*renderer);
    }
}

// The null check and the walk are left to ChangeRenderers; this only steps from each renderer to
// its material.
template <class Change>
void ChangeMaterials(const Handle<SceneObject>& go, Change change) {
    ChangeRenderers(go, [&](Renderer& renderer) { change(*renderer.GetMaterial()); });
}

// The object's own system is changed first, which is all that happens when children are excluded.
// A system reached by both steps is changed twice, so the change must give the same result when
// repeated, as setting a fixed colour or alpha does.
template <class Change>
void ChangeParticleSystems(const Handle<SceneObject>& go, bool includeChildren, Change change) {
    if (!go) {
        return;
    }
    if (const Handle<ParticleSystem> own = go->GetComponent<ParticleSystem>()) {
        change(*own);
    }
    if (includeChildren) {
        const auto systems = Core::ListPool<Handle<ParticleSystem>>::Get();
        go->CollectComponentsInChildren(*systems);
        for (const Handle<ParticleSystem>& system : *systems) {
            change(*system);
        }
    }
}

} // namespace

void GameHelper::SetShader(const Handle<SceneObject>& go, const Ref<Shader>& shader) {
    ChangeMaterials(go, [&](Material& material) {
        // Materials already using this shader are left alone, so repeating the call assigns
        // nothing new.
        if (material.GetShader() != shader) {
            material.SetShader(shader);
        }
    });
}

void GameHelper::SetRenderQueue(const Handle<SceneObject>& go, int queue) {
    ChangeMaterials(go, [&](Material& material) { material.SetRenderQueue(queue); });
}

// The layer goes to each renderer's own object, so objects in the tree without a renderer keep
// theirs.
void GameHelper::SetLayerSortingOrder(const Handle<SceneObject>& go, int layer, int sortingOrder) {
    ChangeRenderers(go, [&](Renderer& renderer) {
        renderer.GetSceneObject().SetLayer(layer);
        renderer.sortingOrder = sortingOrder;
    });
}

void GameHelper::SetRenderSortingOrder(const Handle<SceneObject>& go, int sortingOrder) {
    ChangeRenderers(go, [&](Renderer& renderer) { renderer.sortingOrder = sortingOrder; });
}

void GameHelper::SetRenderLayer(const Handle<SceneObject>& go, int layer) {
    // The root is set explicitly because it may carry no renderer and would then be missed by the
    // walk. Descendants without a renderer still keep their layer.
    if (go) {
        go->SetLayer(layer);
    }
    ChangeRenderers(go, [&](Renderer& renderer) { renderer.GetSceneObject().SetLayer(layer); });
}

// The value replaces the start size rather than multiplying it: a scale of 2 sets the size to 2,
// and calling again with 2 changes nothing. The systems are collected directly here because this
// call passes an extra flag that ChangeParticleSystems does not.
void GameHelper::SetPaticaleScale(const Handle<SceneObject>& go, int scale) {
    if (!go) {
        return;
    }
    const auto systems = Core::ListPool<Handle<ParticleSystem>>::Get();
    go->CollectComponentsInChildren(*systems, true);
    for (const Handle<ParticleSystem>& system : *systems) {
        system->SetStartSize(static_cast<float>(scale));
    }
}

void GameHelper::SetRendersColorByID(const Handle<SceneObject>& go, Color color, int nameID) {
    ChangeMaterials(go, [&](Material& material) { material.SetColor(nameID, color); });
}

void GameHelper::SetRendersAlphaByID(const Handle<SceneObject>& go, float alpha, int nameID) {
    ChangeMaterials(go, [&](Material& material) {
        // Reads the colour back so that only alpha changes: (1, 0.5, 0, 1) with an alpha of 0.25
        // becomes (1, 0.5, 0, 0.25). Each material therefore keeps its own tint.
        Color color = material.GetColor(nameID);
        color.a = alpha;
        material.SetColor(nameID, color);
    });
}

void GameHelper::SetRendersColor(const Handle<SceneObject>& go, Color color,
                                 const std::string& name) {
    // The name is resolved to its number once, before the walk, rather than once per material.
    SetRendersColorByID(go, color, PropertyId(name).GetNumber());
}

void GameHelper::SetRendersAlpha(const Handle<SceneObject>& go, float alpha,
                                 const std::string& name) {
    SetRendersAlphaByID(go, alpha, PropertyId(name).GetNumber());
}

void GameHelper::SetParticleSystemColor(const Handle<SceneObject>& go, Color color,
                                        bool includeChildren) {
    ChangeParticleSystems(go, includeChildren,
                          [&](ParticleSystem& system) { system.SetStartColor(color); });
}

void GameHelper::SetParticleSystemAlpha(const Handle<SceneObject>& go, float alpha,
                                        bool includeChildren) {
    ChangeParticleSystems(go, includeChildren, [&](ParticleSystem& system) {
        // Each system's own start colour is read first, so differently coloured systems keep their
        // red, green and blue.
        Color color = system.GetStartColor();
        color.a = alpha;
        system.SetStartColor(color);
    });
}

void GameHelper::SetShaderGlobalFloatByID(int nameID, float value) {
    Shader::GetGlobals().SetFloat(nameID, value);
}

void GameHelper::SetShaderGlobalFloat(const std::string& name, float value) {
    Shader::GetGlobals().SetFloat(name, value);
}

// All seven values are overwritten together and the old ones are not kept, so a caller that wants
// to restore them must read them beforehand. Whether fog is enabled is not touched here.
void GameHelper::ChangeRenderSettings(AmbientMode ambientMode, Color ambientSkyColor,
                                      Color ambientEquatorColor, Color ambientGroundColor,
                                      Color fogColor, float fogStartDistance,
                                      float fogEndDistance) {
    RenderSettings::ambientMode = ambientMode;
    RenderSettings::ambientSkyColor = ambientSkyColor;
    RenderSettings::ambientEquatorColor = ambientEquatorColor;
    RenderSettings::ambientGroundColor = ambientGroundColor;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
}
