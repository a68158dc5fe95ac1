#include "Core.Runtime/Map/SceneEffectManager.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Scene/SceneObject.h"

#include <vector>

namespace {

struct EffectInfo {
    Handle<SceneObject> _go;
    Handle<Transform> _tr;
};

std::vector<EffectInfo>& Objects() {
    return Immortal<std::vector<EffectInfo>>();
}

} // namespace

void SceneEffectManager::Reset() {
    std::vector<EffectInfo>& objects = Objects();
    objects.clear();
    const Handle<SceneObject> root = SceneObject::Find("Model/effect");
    if (!root) {
        return;
    }
    for (SceneObject* const child : root->GetChildren()) {
        objects.push_back({child, child->GetTransform()});
    }
}

void SceneEffectManager::RefreshByCenterPos(Vector3 center) {
    constexpr float hideDistanceSquared = hideObjectDistance * hideObjectDistance;
    const std::vector<EffectInfo>& objects = Objects();
    // By index, and a copy of each entry: what wakes on an object may call `Reset`.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const EffectInfo effect = objects[i];
        SceneObject* const go = effect._go.Get();
        const Transform* const transform = effect._tr.Get();
        if (!go || !transform) {
            continue;
        }
        const bool near = (center - transform->GetPosition()).SqrMagnitude() < hideDistanceSquared;
        if (go->IsActiveSelf() != near) {
            go->SetActive(near);
        }
    }
}
