#pragma once

#include "Engine/Math/AnimationCurve.h"
#include "GamePlay/Battle/SkillManager.h"

// What a caster spawned: a pooled scene object that it ticks until the object has finished. Owned
// by its caster; the object goes back to the pool. Main thread.

class SkillUnit : public RefCounted {
public:
    Handle<SceneObject> go;
    /// Only bullets set it.
    Handle<Transform> goTrans;

    /// One step; true once the unit has finished.
    virtual bool FixedUpdate() = 0;
    /// Gives the object back to the pool, unless it has gone.
    void Destroy();
    /// Pauses or plays again the particle systems of the object and its active children.
    void Pause(bool b) const;
};

/// An effect that lives for its duration, counted from its object's arrival, and at least until a
/// frame has shown it.
class EffectUnit final : public SkillUnit {
public:
    EffectUnit(const Handle<SceneObject>& go, float time);

    /// The lifetime left; exactly -1 means until its timeline is stopped.
    float endTime;
    /// The frame in which the object arrived.
    int arrivalFrame;

    bool FixedUpdate() override;
};

/// A bullet that flies a straight line, raised by its height curve, and lands on its target.
class BulletUnit final : public SkillUnit {
public:
    BulletUnit(const Handle<SceneObject>& go, const Bullet& bullet, const Handle<Transform>& caster,
               const Handle<Transform>& target, Vector3 targetOffset, Ref<Effect> hitEffect,
               SkillManager::OnDamageCall hitCallback);

    Handle<Transform> target;
    Vector3 targetOffset;
    AnimationCurve curve;
    /// Along the straight line, world units a second.
    Vector3 vSpeed;
    float curTime = 0;
    float totalTime = 0;
    /// The last step's displacement.
    Vector3 offset;
    /// On the straight line, without the height.
    Vector3 now;
    Ref<Effect> hitEffect;
    SkillManager::OnDamageCall hitCallback;

    bool FixedUpdate() override;

private:
    void OnHit() const;
};
