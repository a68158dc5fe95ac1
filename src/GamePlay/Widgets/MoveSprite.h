#pragma once

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/SceneObject.h"

#include <memory>
#include <optional>
#include <string_view>

inline namespace Engine {
class Canvas;
} // namespace Engine

/// One flying icon: an instance that moves in its parent's space along a curve, stepped by its
/// emitter on the fixed step. Main thread.
class MoveSprite : public RefCounted {
public:
    /// The icons of one emission share their curves, so that a step over many reads each once.
    using SharedCurve = std::shared_ptr<const AnimationCurve>;

    /// Puts `object` under `parent` at `point` and starts its animator's state, from a random time
    /// when `isRandomRotate`. Without an object it is an icon that has already gone.
    MoveSprite(const Handle<SceneObject>& object, const Handle<Transform>& parent, Vector3 point,
               std::string_view stateName, bool isRandomRotate, int sortingOrder);

    /// False once the instance has gone.
    virtual bool FixedUpdate();
    /// Ignored, but for the destroying, when the target is nearer than `stoppingDistance`.
    virtual void MoveTo(const Handle<Transform>& target, Vector3 point, const SharedCurve& curve,
                        float time = 0.2f, bool destroyWhenArrived = false);
    void Destroy();

    bool IsAlive() const { return static_cast<bool>(transform); }
    bool IsMoving() const { return moving; }
    const Handle<SceneObject>& GetSceneObject() const { return go; }

    static constexpr float stoppingDistance = 0.05f;

protected:
    /// Where the current move heads for.
    virtual Vector3 GetTargetPoint() const { return posTarget; }
    void SetMoveState(bool isMoving) { moving = isMoving; }
    /// Whether the icon is gone or within `stoppingDistance` of `aim`; then a move that was to
    /// destroy it on arrival destroys it at once.
    bool IsThere(Vector3 aim, bool destroyOnArrival);
    void Begin(Vector3 point, const SharedCurve& moveCurve, float time, bool destroyOnArrival);

    Handle<SceneObject> go;
    Handle<Transform> transform;
    Vector3 posSource;
    Vector3 posTarget;
    SharedCurve curve;
    float moveTime = 0;
    float movedTime = 0;
    bool moving = false;
    bool destroyWhenArrived = false;
};

/// Moves in the local space of the forward UI canvas.
class MoveSpriteUI : public MoveSprite {
public:
    using MoveSprite::MoveSprite;
};

/// Moves on the world-space canvas, homing on the ground point under a UI element as `projector`'s
/// camera shows it to the main camera.
class MoveSpriteWorld : public MoveSprite {
public:
    MoveSpriteWorld(const Handle<SceneObject>& object, const Handle<Transform>& parent,
                    Vector3 point, std::string_view stateName, bool isRandomRotate,
                    int sortingOrder, const Handle<Canvas>& projector);

    void MoveTo(const Handle<Transform>& target, Vector3 point, const SharedCurve& curve,
                float time = 0.2f, bool destroyWhenArrived = false) override;

    /// Where the ray of the main camera through `element`'s screen point meets the plane y = 0,
    /// in world space; none without a main camera or when the ray runs level.
    static std::optional<Vector3> GroundPoint(const Handle<Canvas>& projector,
                                              const Transform& element);

protected:
    Vector3 GetTargetPoint() const override;

private:
    Vector3 AimOf(const Handle<Transform>& target, Vector3 point) const;

    Handle<Transform> moveTarget;
    Handle<Canvas> projector;
};
