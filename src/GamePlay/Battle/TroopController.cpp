/*
 * Moves a group of soldiers as one formation. The position node walks to a target or along a
 * queued path, and each soldier heads for its slot, the point that its local offset takes under
 * the rotation node. Three flags choose a frame's work in Update: moving, then soldierMoving, then
 * shapeMove, each looked at only when those before it are off. Loops over the soldiers pass over
 * those whose object is gone. The slot helpers at the end read the nodes unchecked, so their
 * callers ask IsBound first.
 */
#include "GamePlay/Battle/TroopController.h"

#include "Engine/Base/Object.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "GamePlay/Battle/ObjController.h"

#include <algorithm>
#include <cmath>

namespace {

/// Bound, and its object still there.
bool IsPresent(const Ref<ObjController>& soldier) {
    return soldier && soldier->_transform && !soldier->HasLostObject();
}

/// Calls `act` with each soldier that is present, in order.
template <class Act>
void ForEachPresent(const std::vector<Ref<ObjController>>& soldiers, Act act) {
    // The loop walks the troop's own list, so `act` must not add or remove soldiers, which would
    // invalidate the iteration.
    for (const Ref<ObjController>& soldier : soldiers) {
        if (IsPresent(soldier)) {
            act(*soldier);
        }
    }
}

} // namespace

TroopController::TroopController() = default;
TroopController::~TroopController() = default;

bool TroopController::HasLostObject() const {
    return IsLost(_transform) || IsLost(_positionNode) || IsLost(_rotationNode);
}

void TroopController::SetGameObject(const Handle<SceneObject>& go) {
    if (!go) {
        return;
    }
    _go = go;
    _transform = &go->GetTransform();
    BindWork(go);
    // The second node is looked for below the first, and is null when the first is not found.
    _positionNode = _transform->Find("positionNode");
    _rotationNode = _positionNode ? _positionNode->Find("rotationNode") : nullptr;
}

void TroopController::AddSoldier(const Ref<ObjController>& soldier, Vector3 localPosition,
                                 bool isHero) {
    soldier->SetMoveState(false);
    soldier->isHero = isHero;
    soldier->localPosition = localPosition;
    soldier->moveSpeed = soldierMoveSpeed;
    soldiers.push_back(soldier);
    // A soldier added to an unbound troop is listed with its settings, but is not parented, placed
    // or started.
    if (!IsBound()) {
        return;
    }
    soldier->_transform->SetParent(_transform);
    PlaceInSlot(*soldier);
    soldier->SetRotation(_rotationNode->GetRotation(), true);
    soldier->OnStart(sortingOrder);
}

void TroopController::RemoveSoldier(const Ref<ObjController>& soldier) {
    std::erase(soldiers, soldier);
}

void TroopController::ClearSoldier() {
    // The fade colours whoever is in the list at the time, so one left running would also reach
    // soldiers added later.
    Tweens::KillAndClear(fadeTweener);
    soldiers.clear();
}

void TroopController::ResetSoldiersPosition() {
    if (IsBound()) {
        ForEachPresent(soldiers, [this](ObjController& soldier) { PlaceInSlot(soldier); });
    }
}

void TroopController::SetPosition(Vector3 position, bool resetSoldier, bool immediately) {
    if (!IsBound()) {
        return;
    }
    // The soldiers are children of the troop's transform, not of this node, so they stay where
    // they are until they are put in their slots or walk there.
    _positionNode->SetPosition(position);
    if (resetSoldier && immediately) {
        ResetSoldiersPosition();
    } else if (resetSoldier) {
        // From the next Update on, FollowSlots walks them to their slots instead of placing them
        // at once.
        soldierMoving = true;
    }
}

void TroopController::SetRotation(Quaternion rotation, bool resetSoldier) {
    if (!IsBound()) {
        return;
    }
    _rotationNode->SetRotation(rotation);
    if (resetSoldier) {
        ForEachPresent(soldiers, [&](ObjController& soldier) {
            // Turning the node swings the slots round it, so each soldier is put in its new slot
            // as well as turned.
            PlaceInSlot(soldier);
            soldier.SetRotation(rotation, false);
        });
    }
}

void TroopController::MoveTo(Vector3 point, bool keepRotation) {
    // A queued path is left as it is: on arrival, MoveToNextPoint goes on with the point after the
    // current index.
    moveTarget = point;
    if (!keepRotation) {
        LookAt(point);
    }
    moving = true;
}

void TroopController::LookAt(Vector3 point) {
    if (!IsBound()) {
        return;
    }
    const Vector3 direction = point - _positionNode->GetPosition();
    // A point at the node itself gives no direction to face, so the troop keeps its heading.
    if (direction.x == 0 && direction.y == 0 && direction.z == 0) {
        return;
    }
    targetRotation = Quaternion::LookRotation(direction.Normalized());
    _rotationNode->SetRotation(targetRotation);
    ForEachPresent(soldiers,
                   [this](ObjController& soldier) { soldier.SetRotation(targetRotation, false); });
    soldierMoving = true;
}

void TroopController::PushMovePosition(Vector3 position, float speed, bool keepRotation) {
    movePath.push_back({position, speed});
    // Only the first point of an empty path sets the troop walking. Later ones wait for
    // MoveToNextPoint, which turns the troop to each as it sets out.
    if (movePath.size() != 1) {
        return;
    }
    movePathIndex = 0;
    SetMoveSpeed(speed);
    moveTarget = position;
    if (!keepRotation) {
        LookAt(position);
    }
    moving = true;
}

void TroopController::MoveToNextPoint() {
    // Points passed stay in the list while the index moves on: with three points, two calls take
    // indexes 1 and 2, and the third finds no index 3, empties the path and stops the troop.
    const int next = movePathIndex + 1;
    if (next >= static_cast<int>(movePath.size())) {
        movePathIndex = 0;
        movePath.clear();
        moving = false;
        return;
    }
    // The speed's listener may clear the path or add to it.
    const MovePosition point = movePath[next];
    movePathIndex = next;
    SetMoveSpeed(point.speed);
    moveTarget = point.position;
    LookAt(moveTarget);
    moving = true;
}

void TroopController::ClearMovePoint() {
    movePath.clear();
    moving = false;
}

void TroopController::SetMoveSpeed(float speed) {
    // An unchanged speed returns before the soldiers' speed is worked out, so a new scale takes
    // effect only with a different speed.
    if (speed == moveSpeed) {
        return;
    }
    moveSpeed = speed;
    // Worked out before the listener is called, so that it finds both speeds up to date.
    soldierMoveSpeed = soldierMoveSpeedScale * speed;
    if (onChangeSpeedCallback) {
        onChangeSpeedCallback(speed);
    }
    ForEachPresent(soldiers,
                   [this](ObjController& soldier) { soldier.moveSpeed = soldierMoveSpeed; });
}

void TroopController::SetAnimationSpeed(float speed) {
    ForEachPresent(soldiers, [speed](ObjController& soldier) { soldier.SetSpeed(speed); });
}

void TroopController::UpdateMove() {
    if (!IsBound()) {
        return;
    }
    const Vector3 position = _positionNode->GetPosition();
    // Over the ground, as the node walks: a target above or below it is reached all the same.
    Vector3 difference = moveTarget - position;
    difference.y = 0;
    const float distance = difference.Magnitude();
    // A target that gives no distance, not a number or infinitely far, cannot be walked to.
    if (!(distance > stoppingDistance) || !std::isfinite(distance)) {
        MoveToNextPoint();
        return;
    }
    // Cut to the distance left, so that the node lands on the target instead of passing it: at
    // speed 5, a frame of 0.1 seconds allows 0.5, but with 0.3 to go it walks 0.3.
    const float step = std::min(distance, moveSpeed * Time::GetDeltaTime());
    _positionNode->SetPosition(position + difference / distance * step);
}

void TroopController::Update() {
    if (!IsBound()) {
        return;
    }
    if (moving) {
        UpdateMove();
        // Set on every frame of the walk, so that the soldiers go on closing up after the troop
        // has stopped.
        soldierMoving = true;
        // The speed's listener may have destroyed the troop.
        if (IsBound()) {
            FollowSlots();
        }
    } else if (soldierMoving) {
        FollowSlots();
    } else if (shapeMove) {
        // Goes on each frame until a pass finds no soldier still changing place.
        shapeMove = ChangeShape();
    }
}

void TroopController::Fade(float time, bool isFadeIn) {
    // An earlier fade is ended first, or both would set the soldiers' alpha.
    Tweens::KillAndClear(fadeTweener);
    fadeTweener = Own(Tweens::Value(isFadeIn ? 0.0f : 1.0f, isFadeIn ? 1.0f : 0.0f, time,
                                    {this, [this](float alpha) {
                                         // Heroes fade with the rest, while SetColor passes over
                                         // them.
                                         ForEachPresent(soldiers, [alpha](ObjController& soldier) {
                                             soldier.SetColor({1, 1, 1, alpha});
                                         });
                                     }}));
}

void TroopController::SetColor(Color color) {
    ForEachPresent(soldiers, [color](ObjController& soldier) {
        if (!soldier.isHero) {
            soldier.SetColor(color);
        }
    });
}

void TroopController::ScaleSoldiers(float scale) {
    ForEachPresent(soldiers, [scale](ObjController& soldier) {
        soldier._transform->SetLocalScale({scale, scale, scale});
    });
}

void TroopController::Destroy() {
    EndWork();
    if (_go) {
        Object::Destroy(_go);
    }
    _go = nullptr;
}

Vector3 TroopController::SlotOf(const ObjController& soldier) const {
    // With the node at (10, 0, 5), neither turned nor scaled, an offset of (2, 0, 0) gives (12, 0,
    // 5).
    return _rotationNode->TransformPoint(soldier.localPosition);
}

void TroopController::FollowSlots() {
    bool anyMoving = false;
    ForEachPresent(soldiers, [&](ObjController& soldier) {
        // Soldiers keep the troop's heading while they close up.
        soldier.MoveTo(SlotOf(soldier), false);
        soldier.UpdateMove();
        anyMoving = anyMoving || soldier.moving;
    });
    // While the troop walks, its slots move too, so the flag stays set even in a frame in which
    // every soldier has caught up.
    if (!anyMoving && !moving) {
        soldierMoving = false;
    }
}

bool TroopController::ChangeShape() {
    bool busy = false;
    // One busy soldier does not end the pass: each of the others still takes its step, or turns to
    // the troop's heading once it is done.
    ForEachPresent(soldiers, [&](ObjController& soldier) {
        if (soldier.UpdateShapeMove(_rotationNode)) {
            busy = true;
        } else {
            soldier.SetRotation(_rotationNode->GetRotation(), false);
        }
    });
    return busy;
}

void TroopController::PlaceInSlot(ObjController& soldier) const {
    soldier.SetPosition(SlotOf(soldier));
}
