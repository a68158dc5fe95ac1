/*
 * Walks a soldier through its queue of shape targets. A frame's update turns the current target
 * into a world point, moves towards it with the base controller's movement, and on arrival takes
 * the next target with its speed and animation. The head of the queue and `curentTarget` normally
 * describe the same move, and the head is dropped only when the next one is taken.
 */
#include "GamePlay/Battle/SoldierController.h"

#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "GamePlay/Battle/CurveContainer.h"

#include <algorithm>

namespace {

/// A curved move takes 1 / 0.75 s, whatever its length.
constexpr float curveRate = 0.75f;

} // namespace

void SoldierController::LoadCurve(const std::string& path) {
    const Handle<SceneObject> loaded = ResourceHelper::GetInstance()->LoadPrefab(path);
    if (const Handle<CurveContainer> container =
            loaded ? loaded->GetComponent<CurveContainer>() : nullptr) {
        sCurve = container->curve;
    }
}

void SoldierController::PushTargetPosition(Vector3 position, MoveType moveType,
                                           std::string animation, float speed) {
    moveTargets.push_back({{position.x, offY, position.z}, std::move(animation), moveType, speed});
}

void SoldierController::PopTargetPosition() {
    if (!moveTargets.empty()) {
        moveTargets.pop_front();
    }
}

void SoldierController::ClearMoveTargets() {
    moveTargets.clear();
}

bool SoldierController::UpdateShapeMove(Handle<Transform> rotationNode) {
    Transform& node = *rotationNode;
    if (!curentTarget && !TakeNextTarget()) {
        return false;
    }
    // Worked out afresh each frame, so the soldier keeps heading for the right spot while the
    // rotation node itself moves or turns.
    const Vector3 world = node.TransformPoint(GetLocalTarget());
    MoveTo(world, true);
    UpdateMove();
    if (HasArrived() && TakeNextTarget()) {
        curveMovePencent = 0;
        // Kept in the node's space, like the queued positions, since the curve is laid between the
        // two.
        startPosition = node.InverseTransformPoint(_transform->GetPosition());
    }
    return true;
}

// Advances the curve's progress as well as reading it, so it must be called just once a frame.
Vector3 SoldierController::GetLocalTarget() {
    const MoveTarget& target = *curentTarget;
    if (target.moveType != MoveType::Curve || !sCurve) {
        return target.position;
    }
    // A frame of 0.02 s adds 0.015. The clamp makes a long frame end exactly at 1, on the target's
    // side of the move and not past it.
    curveMovePencent = std::clamp(curveMovePencent + Time::GetDeltaTime() * curveRate, 0.0f, 1.0f);
    const float offset = sCurve->Evaluate(curveMovePencent);
    const Vector3 along = target.position - startPosition;
    // Towards +z of the node for either direction, so that a positive curve sways to one side.
    const Vector3 side = yRotation * (along.x > 0 ? along : -along);
    // For a move of (4, 0, 0) at progress 0.5 with a curve value of 0.1, the point is the start
    // plus (2, 0, 0) plus (0, 0, 0.4).
    return startPosition + along * curveMovePencent + side * offset;
}

bool SoldierController::HasArrived() const {
    // The curve's point moves: near it is not there until the curve has run its course.
    const bool curved = curentTarget->moveType == MoveType::Curve && sCurve;
    return !moving && (!curved || curveMovePencent >= 1);
}

bool SoldierController::TakeNextTarget() {
    if (moveTargets.empty()) {
        return false;
    }
    std::string walked;
    if (curentTarget) {
        walked = std::move(curentTarget->animation);
        moveTargets.pop_front();
    }
    if (moveTargets.empty()) {
        if (!walked.empty()) {
            StopAnimation(walked);
        }
        curentTarget.reset();
        return false;
    }
    curentTarget = moveTargets.front();
    moveSpeed = curentTarget->speed;
    // An animation that carries on into the next target is not stopped in between.
    if (curentTarget->animation != walked && !walked.empty()) {
        StopAnimation(walked);
    }
    if (!curentTarget->animation.empty()) {
        PlayAnimation(curentTarget->animation);
    }
    return true;
}

void SoldierController::OnStart(int sortingOrder) {
    if (_roleSprite) {
        SetSortingOrder(sortingOrder);
        _roleSprite->color = Color::White();
    }
}

void SoldierController::SetSortingOrder(int sortingOrder) {
    if (_roleSprite) {
        _roleSprite->sortingOrder = sortingOrder;
    }
}

void SoldierController::MoveTo(Vector3 point, bool lookAtTarget) {
    ObjController::MoveTo({point.x, offY, point.z}, lookAtTarget);
}
