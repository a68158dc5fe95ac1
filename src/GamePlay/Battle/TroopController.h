#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "GamePlay/Battle/BaseController.h"

#include <vector>

inline namespace Engine {
class SceneObject;
class Transform;
class Tween;
} // namespace Engine

class ObjController;

/// A formation of soldiers that marches as one. Each frame it moves its "positionNode" towards
/// its target or along a path of way points, and every soldier walks on its own to its slot, a
/// point in the space of the "rotationNode" under it; at rest the soldiers may walk paths of their
/// own to change the formation's shape. It tints, fades and scales them together. It holds its
/// soldiers but owns neither them nor their objects, which are children of its root. Shared
/// through `Ref`; main thread.
///
/// Unbound, or once its root or nodes are gone, its tick does nothing; soldiers whose objects are
/// gone, or that were never bound, are passed by.
class TroopController : public BaseController {
public:
    struct MovePosition {
        /// In world space.
        Vector3 position;
        /// The troop's speed from this way point on.
        float speed = 0;
    };

    TroopController();
    ~TroopController() override;

    /// Arrival distance of every troop's position node, on the ground.
    static inline float stoppingDistance = 0.01f;
    /// The scripts' own.
    static inline float angularSpeed = 180;
    /// What every soldier is given when it joins a troop.
    static inline int sortingOrder = 0;

    /// The last fade started; at most one runs at a time.
    Ref<Tween> fadeTweener;
    /// In the order they joined; one may stand in it twice.
    std::vector<Ref<ObjController>> soldiers;
    std::vector<MovePosition> movePath;
    /// The way point being walked to.
    int movePathIndex = 0;
    /// The scripts' own.
    Callback<void()> onRotationCallback;
    /// Hears each new speed, before the soldiers are given theirs.
    Callback<void(float)> onChangeSpeedCallback;
    Handle<SceneObject> _go;
    /// The soldiers' parent.
    Handle<Transform> _transform;
    Handle<Transform> _rotationNode;
    Handle<Transform> _positionNode;
    /// As `LookAt` last set it.
    Quaternion targetRotation;
    float moveSpeed = 2;
    float soldierMoveSpeedScale = 1;
    /// `soldierMoveSpeedScale` times `moveSpeed`, as `SetMoveSpeed` last made it.
    float soldierMoveSpeed = 2;
    /// The soldiers are, or may be, walking to their slots.
    bool soldierMoving = false;
    /// The scripts let the soldiers walk their own paths while the troop rests.
    bool shapeMove = false;
    /// The position node marches.
    bool moving = false;
    Vector3 moveTarget;

    bool HasLostObject() const override;

    /// The root, its child "positionNode" and that one's child "rotationNode". Null changes
    /// nothing.
    void SetGameObject(const Handle<SceneObject>& go);
    /// Unbound, the troop only records the soldier.
    void AddSoldier(const Ref<ObjController>& soldier, Vector3 localPosition, bool isHero = false);
    /// Every time it stands in the list.
    void RemoveSoldier(const Ref<ObjController>& soldier);
    void ClearSoldier();
    void ResetSoldiersPosition();
    /// Without `resetSoldier` only the node moves; with it the soldiers stand in their slots at
    /// once, or walk there.
    void SetPosition(Vector3 position, bool resetSoldier = false, bool immediately = false);
    void SetRotation(Quaternion rotation, bool resetSoldier);
    /// Leaves the path alone.
    void MoveTo(Vector3 point, bool keepRotation = false);
    /// Turns the rotation node and the soldiers, who then walk to their turned slots.
    void LookAt(Vector3 point);
    void LookAtMoveTarget() { LookAt(moveTarget); }
    /// Only the first way point of a path starts the march, at its speed.
    void PushMovePosition(Vector3 position, float speed, bool keepRotation = false);
    void MoveToNextPoint();
    /// The node stops where it stands.
    void ClearMovePoint();
    void SetMoveSpeed(float speed);
    void SetAnimationSpeed(float speed);
    void SetMoveState(bool isMoving) { moving = isMoving; }
    /// One step of the position node, over the ground.
    void UpdateMove();
    void Update() override;

    /// Every soldier, heroes too, from or to transparent.
    void Fade(float time, bool isFadeIn);
    /// Heroes keep their colour.
    void SetColor(Color color);
    void ScaleSoldiers(float scale);
    /// Ends the fade at once; the root goes at the end of the frame, the soldiers' objects with
    /// it.
    void Destroy();

private:
    bool IsBound() const { return _positionNode && _rotationNode; }
    Vector3 SlotOf(const ObjController& soldier) const;
    /// Walks every soldier one step to its slot.
    void FollowSlots();
    /// One step of each soldier's own path; false once none has one left.
    bool ChangeShape();
    void PlaceInSlot(ObjController& soldier) const;
};
