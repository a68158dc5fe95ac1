#pragma once

#include "Engine/Base/Cancellable.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "GamePlay/Battle/BaseController.h"

#include <optional>
#include <string>

inline namespace Engine {
class Animator;
class SceneObject;
class Transform;
} // namespace Engine

/// A unit on the battlefield or the map, carried out for the scripts: walks its scene object over
/// the ground to a target, turns it, and sets its animator's parameters. It does not own the
/// object; the model, sprite and soldier controllers bind it and fill in the virtual steps. Shared
/// through `Ref`. Main thread; its delayed stop runs in `Sched`'s main-thread update.
class ObjController : public BaseController {
public:
    /// Arrival distance of every object controller.
    static inline float stoppingDistance = 0.01f;

    /// The height at which `SetPosition` places the object.
    float offY = 0;
    Handle<SceneObject> _go;
    /// May be absent: then the animation members do nothing.
    Handle<Animator> _animator;
    /// What every move and turn acts on.
    Handle<Transform> _transform;
    /// World units a second.
    float moveSpeed = 1;
    /// The unit's slot in its troop's formation.
    Vector3 localPosition;
    /// In world space.
    Vector3 moveTarget;
    bool moving = false;
    /// The troop's colour tint leaves heroes alone.
    bool isHero = false;
    /// Clears the animator's "moving" 0.3 s after a stop rather than at once, so that a unit that
    /// stops and walks on does not twitch.
    bool delayStop = true;
    /// The delayed stop last started, pending until it runs or ends early; or null.
    Ref<Cancellable> stopMoveTimer;
    /// The scripts' own.
    std::optional<std::string> bindSkillId;

    // The steps that subclasses fill in.
    virtual void SetRotation(Quaternion, bool /*immediately*/) {}
    /// Whether the unit still works through a path of its own, in `rotationNode`'s space.
    virtual bool UpdateShapeMove(Handle<Transform> /*rotationNode*/) { return false; }
    virtual void SetColor(Color) {}
    virtual void OnStart(int /*sortingOrder*/) {}
    /// When the scripts take a pooled unit into use, and when they give it back: then the
    /// delayed stop, and any other work of the unit's, ends.
    virtual void OnSpawn() {}
    virtual void OnDeSpawn() { EndWork(); }

    bool HasLostObject() const override;
    void Prefetch(int level) const override;

    /// Along the full 3D difference, through `SetRotation`.
    void LookAt(Vector3 lookAtPoint);
    /// Keeps the target; when it is nearer than `stoppingDistance` nothing else changes.
    void MoveTo(Vector3 point, bool lookAtTarget = true);
    void SetMoveState(bool isMoving);
    /// One frame's step towards `moveTarget` over the ground, never past it; stops on arrival.
    void UpdateMove();
    bool IsMoving() const { return moving; }

    // Parameters of the animator, if there is one.
    void PlayAnimation(const std::string& animation);
    void StopAnimation(const std::string& animation);
    void SetAnimationTrigger(const std::string& animation);
    void SetSpeed(float _speed);

    /// At `offY`, whatever height `position` has.
    void SetPosition(Vector3 position);
};
