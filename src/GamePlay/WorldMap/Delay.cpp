/*
 * Hides the object first, then queues a call, bound to this component, that shows it.
 */
#include "GamePlay/WorldMap/Delay.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"

DEFINE_TYPE(Delay) {
    table.Field<&Delay::delayTime>("delayTime");
}

void Delay::Start() {
    GetSceneObject().SetActive(false);
    Invoke({this, [this] { GetSceneObject().SetActive(true); }}, delayTime);
}
