#pragma once

#include "Engine/Math/AnimationCurve.h"
#include "GamePlay/Battle/RoleController.h"

#include <deque>
#include <optional>
#include <string>

/// A sprite unit that serves in a troop: besides following its slot it walks a queue of targets of
/// its own, straight or along the curve that all soldiers share, while the troop changes shape.
/// The targets lie in the space of the troop's rotation node. Shared through `Ref`; main thread.
class SoldierController : public RoleController {
public:
    enum class MoveType { Normal, Curve };

    struct MoveTarget {
        /// Its height is the soldier's `offY` when it was queued.
        Vector3 position;
        /// An animator bool held true on the way; may be empty.
        std::string animation;
        MoveType moveType = MoveType::Normal;
        float speed = 0;
    };

    /// The side offset of every curved move, by its progress, in lengths of the move.
    static inline std::optional<AnimationCurve> sCurve;

    /// Where the current target's move began.
    Vector3 startPosition;
    /// 0 to 1 along the current curved move.
    float curveMovePencent = 0;
    /// The current target stays at its head until it is reached.
    std::deque<MoveTarget> moveTargets;
    std::optional<MoveTarget> curentTarget;
    /// Turns a move's direction into its sideways direction.
    Quaternion yRotation = Quaternion::AngleAxis(-90, Vector3::Up());

    /// The curve of the `CurveContainer` on the template at `path`. Anything else keeps the one
    /// there is.
    static void LoadCurve(const std::string& path);

    void PushTargetPosition(Vector3 position, MoveType moveType, std::string animation,
                            float speed);
    /// Drops the queue's head, which may be the current target: it is still walked to, and its
    /// arrival drops the next one.
    void PopTargetPosition();
    /// The current target stays.
    void ClearMoveTargets();
    bool IsShapeMoving() const { return !moveTargets.empty(); }
    /// One frame of the queue; true until the call after the last arrival.
    bool UpdateShapeMove(Handle<Transform> rotationNode) override;

    /// Sorting order and an opaque white.
    void OnStart(int sortingOrder) override;
    void SetSortingOrder(int sortingOrder);

    /// At `offY`. Hides, and does not replace, `ObjController::MoveTo`, which troops and scripts
    /// reach.
    void MoveTo(Vector3 point, bool lookAtTarget);

private:
    /// Where the current target's move stands this frame.
    Vector3 GetLocalTarget();
    bool HasArrived() const;
    bool TakeNextTarget();
};
