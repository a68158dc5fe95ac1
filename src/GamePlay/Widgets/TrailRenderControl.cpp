#include "GamePlay/Widgets/TrailRenderControl.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"

DEFINE_TYPE(TrailRenderControl) {}

void TrailRenderControl::ClearTrailRenderPoint(const Handle<SceneObject>& gameObject) {
    std::erase_if(gameObjectTrailRenders, [](const auto& entry) { return !entry.first; });
    if (!gameObject) {
        return;
    }
    auto [entry, isNew] = gameObjectTrailRenders.try_emplace(gameObject);
    if (isNew) {
        entry->second = gameObject->GetComponentsInChildren<TrailRenderer>();
    }
    for (const Handle<TrailRenderer>& trail : entry->second) {
        if (trail) {
            trail->Clear();
        }
    }
}
