/*
 * Walks a bound object to a target and keeps the animator's "moving" flag in step. `MoveTo` stores
 * the target and starts the walk, repeated `UpdateMove` calls carry it out, and arrival goes back
 * through `SetMoveState`, which may leave the animator's part to a timer. The moving and turning
 * members use `_transform` unchecked, so binding comes first.
 */
#include "GamePlay/Battle/ObjController.h"

#include "Core.Runtime/Frame/Sched.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>

namespace {

constexpr float stopDelay = 0.3f;
const std::string movingParameter = "moving";

} // namespace

bool ObjController::HasLostObject() const {
    return IsLost(_go) || IsLost(_transform);
}

void ObjController::Prefetch(int level) const {
    if (level == 1) {
        _go.PrefetchLiveness();
        _transform.Prefetch(&Transform::PrefetchPose);
    } else if (const Transform* const transform = _transform.Get()) {
        transform->PrefetchFirstChild();
    }
}

void ObjController::LookAt(Vector3 lookAtPoint) {
    SetRotation(Quaternion::LookRotation(lookAtPoint - _transform->GetPosition()), false);
}

void ObjController::MoveTo(Vector3 point, bool lookAtTarget) {
    moveTarget = point;
    // Measured with height, unlike `UpdateMove`: a target 1 unit straight above still starts a
    // walk, which the next step ends.
    if (Vector3::Distance(_transform->GetPosition(), point) < stoppingDistance) {
        return;
    }
    if (lookAtTarget) {
        LookAt(point);
    }
    SetMoveState(true);
}

void ObjController::SetMoveState(bool isMoving) {
    moving = isMoving;
    // Each change of state drops the pending stop first, so at most one waits. Without this, a
    // unit that walks on within the delay would lose its "moving" flag in mid-walk.
    if (const Ref<Cancellable> pending = std::exchange(stopMoveTimer, nullptr)) {
        pending->Cancel();
    }
    if (isMoving) {
        PlayAnimation(movingParameter);
    } else if (!delayStop) {
        StopAnimation(movingParameter);
    } else {
        stopMoveTimer =
            Own(Sched::Instance()->ScheduleWork(stopDelay, {this, [this](int) {
                                                                // The timer has run, so a later change of state
                                                                // finds nothing to cancel.
                                                                stopMoveTimer = nullptr;
                                                                StopAnimation(movingParameter);
                                                            }}));
    }
}

void ObjController::UpdateMove() {
    const Vector3 position = _transform->GetPosition();
    Vector3 difference = moveTarget - position;
    // Only the ground distance counts, and the step leaves the object's height unchanged.
    difference.y = 0;
    const float distance = difference.Magnitude();
    // Returning here also keeps a distance of 0 away from the division below.
    if (distance <= stoppingDistance) {
        SetMoveState(false);
        return;
    }
    // At speed 3 and a frame of 0.02 s the step is 0.06; with 0.05 left it is cut to 0.05 and
    // lands on the target, and the next call stops.
    const float step = std::min(distance, moveSpeed * Time::GetDeltaTime());
    _transform->SetPosition(position + difference / distance * step);
}

void ObjController::PlayAnimation(const std::string& animation) {
    if (_animator) {
        _animator->SetBool(animation, true);
    }
}

void ObjController::StopAnimation(const std::string& animation) {
    if (_animator) {
        _animator->SetBool(animation, false);
    }
}

void ObjController::SetAnimationTrigger(const std::string& animation) {
    if (_animator) {
        _animator->SetTrigger(animation);
    }
}

void ObjController::SetSpeed(float _speed) {
    if (_animator) {
        _animator->speed = _speed;
    }
}

void ObjController::SetPosition(Vector3 position) {
    _transform->SetPosition({position.x, offY, position.z});
}
