/*
 * Looks up an object's trail renderers on the first request and reuses that list on later ones,
 * until the object's end erases its entry.
 */
#include "GamePlay/Widgets/TrailRenderControl.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"

DEFINE_TYPE(TrailRenderControl) {}

void TrailRenderControl::ClearTrailRenderPoint(const Handle<SceneObject>& gameObject) {
    if (!gameObject) {
        return;
    }
    auto [entry, isNew] = gameObjectTrailRenders.try_emplace(gameObject);
    if (isNew) {
        entry->second = {
            gameObject->GetComponentsInChildren<TrailRenderer>(),
            LifeTie(gameObject, [this, gameObject] { gameObjectTrailRenders.erase(gameObject); })};
    }
    // Trails added under the object after the first request are not in this list; destroyed ones
    // are skipped.
    for (const Handle<TrailRenderer>& trail : entry->second.trails) {
        if (trail) {
            trail->Clear();
        }
    }
}
