/*
 * Counts `lifeTime` down and destroys the whole object at zero or below; the default of 0 does so
 * on the first update.
 */
#include "GamePlay/WorldMap/AutoDestroyer.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

DEFINE_TYPE(AutoDestroyer) {
    table.Field<&AutoDestroyer::lifeTime>("lifeTime");
}

void AutoDestroyer::Update() {
    lifeTime -= Time::GetDeltaTime();
    if (lifeTime <= 0) {
        Object::Destroy(&GetSceneObject());
    }
}
