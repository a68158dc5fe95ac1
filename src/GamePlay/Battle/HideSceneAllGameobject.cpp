/*
 * `Start` records and deactivates the other roots of the active scene, and `OnDestroy` walks that
 * record to set their flags back.
 */
#include "GamePlay/Battle/HideSceneAllGameobject.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace Modules::GamePlay::TowerBattle {

// Content files name the class with its namespace.
const Type HideSceneAllGameobject::staticType =
    MakeType<HideSceneAllGameobject>("Modules.GamePlay.TowerBattle.HideSceneAllGameobject");

void HideSceneAllGameobject::Describe(FieldTable<HideSceneAllGameobject>& /*table*/) {}

void HideSceneAllGameobject::Start() {
    const SceneObject* own = &GetSceneObject();
    // Climbs to the topmost parent, so the comparison with the roots also holds when the component
    // sits deeper in its tree.
    while (own->GetParent()) {
        own = own->GetParent();
    }
    // Deactivating may make or destroy objects, so the roots are taken first.
    std::vector<Handle<SceneObject>> roots;
    for (SceneObject* root : Scene::Active().GetRoots()) {
        if (root != own) {
            roots.emplace_back(root);
        }
    }
    for (const Handle<SceneObject>& root : roots) {
        // Deactivating an earlier root may have ended this one.
        if (root) {
            // The flag is read before `SetActive(false)`, which would otherwise make every record
            // false. A "WorldSpaceCanvas" that was inactive is still recorded as true.
            activeDict.emplace_back(root,
                                    root->GetName() == "WorldSpaceCanvas" || root->IsActiveSelf());
            root->SetActive(false);
        }
    }
}

void HideSceneAllGameobject::OnDestroy() {
    for (const auto& [root, active] : activeDict) {
        if (root) {
            root->SetActive(active);
        }
    }
}

} // namespace Modules::GamePlay::TowerBattle
