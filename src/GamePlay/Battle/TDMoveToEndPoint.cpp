/*
 * Waits out a delay, then moves its object straight towards a point by the frame time. Update adds
 * up the time, steps the animator controller that Start found, and walks last; without a
 * controller it only walks.
 */
#include "GamePlay/Battle/TDMoveToEndPoint.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "GamePlay/Battle/StepDrivenAnimatorController.h"

DEFINE_TYPE(TDMoveToEndPoint) {
    table.Field<&TDMoveToEndPoint::endPointPos>("endPointPos")
        .Field<&TDMoveToEndPoint::speed>("speed")
        .Field<&TDMoveToEndPoint::startDelay>("startDelay");
}

void TDMoveToEndPoint::Start() {
    stepAnimatorCtrl = GetComponent<StepDrivenAnimatorController>();
}

void TDMoveToEndPoint::Update() {
    const float deltaTime = Time::GetDeltaTime();
    curTime += deltaTime;
    if (curTime < startDelay) {
        return;
    }
    if (stepAnimatorCtrl) {
        stepAnimatorCtrl->OnUpdate(deltaTime);
        if (!isPlaying) {
            // Asked for once, and after the step, so that "Move" begins without this frame's time
            // already taken from it.
            stepAnimatorCtrl->Play("Move");
            isPlaying = true;
        }
    }
    // The animator's events may have removed the walker.
    if (IsAlive()) {
        Walk(deltaTime);
    }
}

void TDMoveToEndPoint::Walk(float deltaTime) {
    Transform& transform = GetTransform();
    // Worked out afresh each frame and of length 1, so that speed alone sets the pace: at 2 units
    // a second, a frame of 0.02 seconds moves it 0.04.
    const Vector3 dir = (endPointPos - transform.GetLocalPosition()).Normalized();
    transform.SetLocalPosition(transform.GetLocalPosition() + dir * (speed * deltaTime));
    transform.SetLocalRotation(Quaternion::FromToRotation(Vector3::Forward(), dir));
}
