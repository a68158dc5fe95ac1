#include "Core.Runtime/Map/SceneEffectManager.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/LifeTie.h"
#include "Engine/Scene/SceneObject.h"

#include <map>

namespace {

struct EffectInfo {
    Handle<SceneObject> _go;
    Handle<Transform> _tr;
    /// Takes the entry out of the list when its object ends.
    LifeTie tie;
};

/// By place in the list, which a refresh walks in order while entries leave it.
std::map<std::size_t, EffectInfo>& Objects() {
    return Immortal<std::map<std::size_t, EffectInfo>>();
}

} // namespace

void SceneEffectManager::Reset() {
    auto& objects = Objects();
    objects.clear();
    const Handle<SceneObject> root = SceneObject::Find("Model/effect");
    if (!root) {
        return;
    }
    std::size_t place = 0;
    for (SceneObject* const child : root->GetChildren()) {
        objects.emplace(place, EffectInfo{child, child->GetTransform(),
                                          LifeTie(child, [place] { Objects().erase(place); })});
        ++place;
    }
}

void SceneEffectManager::RefreshByCenterPos(Vector3 center) {
    constexpr float hideDistanceSquared = hideObjectDistance * hideObjectDistance;
    const auto& objects = Objects();
    // By place, looked up at each step, and a copy of each entry's handles: what wakes on an
    // object may call `Reset`, or end other effects.
    for (std::size_t next = 0;;) {
        const auto entry = objects.lower_bound(next);
        if (entry == objects.end()) {
            return;
        }
        next = entry->first + 1;
        const Handle<SceneObject> go = entry->second._go;
        const Handle<Transform> transform = entry->second._tr;
        if (!go || !transform) {
            continue;
        }
        const bool near = (center - transform->GetPosition()).SqrMagnitude() < hideDistanceSquared;
        if (go->IsActiveSelf() != near) {
            go->SetActive(near);
        }
    }
}

std::size_t SceneEffectManager::GetCount() {
    return Objects().size();
}
