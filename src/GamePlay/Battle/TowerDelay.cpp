#include "GamePlay/Battle/TowerDelay.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/Battle/StepDrivenParticleSystemController.h"

DEFINE_TYPE(TowerDelay) {
    table.Field<&TowerDelay::delay>("delay");
}

void TowerDelay::Start() {
    curTime = 0;
    GetSceneObject().SetActive(false);
    // Its own object is inactive now.
    stepCom = GetComponentInParent<StepDrivenParticleSystemController>(true);
    if (stepCom) {
        // The steps reach the part while it is hidden; the controller lets go of it once it ends.
        stepCom->RegUpdateEvent({this, &TowerDelay::OnStep}, this);
    }
}

void TowerDelay::OnStep(float dt) {
    // Hiding the part disables it, which starts the count again; the step's own count stays.
    const float counted = curTime + dt;
    GetSceneObject().SetActive(counted >= delay);
    curTime = counted;
}
