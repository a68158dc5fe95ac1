#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Base/RefCounted.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

#include <string>

inline namespace Engine {
class Animator;
class MeshRenderer;
class SceneObject;
class SpriteRenderer;
class Transform;
} // namespace Engine

/// Walks one inhabitant of the city for the scripts, which step it each frame: turns its sprite
/// towards where it goes in eight-way pictures folded to five (the sprite mirrored for the right),
/// and tells its animator whether and how it walks. Shared through `Ref`; main thread.
///
/// Every operation but `SetProperty` and `Destroy` works on the bound object and throws the
/// null-reference error without one, also after `Destroy`. A character without an animator, a
/// sprite or a shadow leaves those parts out.
class CityPeopleController : public RefCounted {
public:
    /// Binds `go` and the first animator, sprite renderer and mesh renderer (its shadow) of its
    /// active tree; a null object changes nothing. It stands still afterwards, of no movement kind.
    void SetGameObject(const Handle<SceneObject>& go);
    void SetProperty(bool isSimpleMove, float moveSpeed, float stopDistance);
    /// Through a material of the renderer's own.
    void SetSpriteRenderQueue(int queue);
    void SetShadowRenderQueue(int queue);

    /// False, and nothing changes, when it is within `stopDistance` of `point` already. Otherwise
    /// turns towards the point and walks there at `speed`.
    bool MoveTo(Vector3 point, int type, float speed);
    /// One frame's step towards the target, never past it. False, without a step, once it is
    /// within `stopDistance`: the scripts end the walk.
    bool UpdateMove();
    /// Sets the facing index (0 ahead, along the world's forward axis, to 4 behind) as the
    /// animator's "orientation".
    void LookAt(Vector3 point);
    /// Tells the animator only of a change.
    void SetMoveState(bool moving, int type = 0);
    void SetColor(Color color);
    /// The animator's bool parameter of that name.
    void PlayAnimation(const std::string& name);
    void StopAnimation(const std::string& name);
    /// Destroys the bound object, at the end of the frame, and forgets it. Without one it does
    /// nothing.
    void Destroy();

    const Handle<SceneObject>& GetGo() const { return _go; }
    const Handle<Transform>& GetTransform() const { return _transform; }
    const Handle<Transform>& GetSpriteTrans() const { return _spriteTrans; }
    const Handle<Animator>& GetAnimator() const { return _animator; }
    const Handle<SpriteRenderer>& GetSprite() const { return _sprite; }
    const Handle<MeshRenderer>& GetShadow() const { return _shadow; }
    bool IsMoving() const { return isMoving; }
    bool IsSimpleMove() const { return isSimpleMove; }
    int GetMoveType() const { return moveType; }
    float GetStopDistance() const { return stopDistance; }
    float GetMoveSpeed() const { return moveSpeed; }

private:
    /// The bound object's transform; throws the null-reference error without one.
    Transform& Bound() const;

    Handle<SceneObject> _go;
    Handle<Transform> _transform;
    Handle<Animator> _animator;
    Handle<SpriteRenderer> _sprite;
    Handle<Transform> _spriteTrans;
    Handle<MeshRenderer> _shadow;
    bool isMoving = false;
    bool isSimpleMove = false;
    int moveType = -1;
    float stopDistance = 0;
    float moveSpeed = 0;
    Vector3 moveTarget;
};
