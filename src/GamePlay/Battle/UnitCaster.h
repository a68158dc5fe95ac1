#pragma once

#include "GamePlay/Battle/SkillManager.h"

#include <cstdint>
#include <vector>

class SkillUnit;

/// One timed step of a skill timeline: waits for its trigger time, fires once, then ticks what
/// it spawned until that has finished. Owned by its timeline. Main thread.
class UnitCaster : public RefCounted {
public:
    enum class UnitState { None = -1, Casting = 0, Casted = 1 };

    ~UnitCaster() override;

    /// The hit callback; empty means none.
    SkillManager::OnDamageCall callback;
    /// Seconds left before the caster fires.
    float triggeringTime = 0;
    std::vector<Ref<SkillUnit>> units;
    /// How long the caster waits after its timeline restarts.
    float totalTime = 0;
    /// Waiting, fired and waiting for its object, or ticking its units.
    UnitState state = UnitState::None;

    /// One tick; true once the caster is done for this pass of its timeline.
    bool Check(bool isStop);
    /// Counts down and fires; a stop ends a caster that is not waiting for its object.
    void CheckTrigger(bool isStop);
    /// Ticks the units from the last to the first; a stop destroys them all.
    bool CheckUnits(bool isStop);
    /// Waits again for its re-arm time; the units stay where they are.
    void Reset();
    void Pause(bool b) const;
    /// Its timeline has gone: the units go back to the pool, and so does any object that arrives
    /// later.
    void Abandon();
    /// Of `SkillTimeLine::Prefetch`: 1 the list of units, 0 those.
    void Prefetch(int level) const {
        if (level == 1) {
            __builtin_prefetch(units.data());
        } else {
            for (const Ref<SkillUnit>& unit : units) {
                __builtin_prefetch(unit.Get());
            }
        }
    }

    virtual void Cast() = 0;

protected:
    /// The object that a pool load hands over: a unit is made from it by `adopt` when the caster
    /// still waits for it; otherwise it goes back to the pool. Either way the caster has fired.
    SkillManager::EffectArrived Arrival(Callback<void(Handle<SceneObject>)> adopt);
    /// A failed load counts as no object.
    Action Failure();

private:
    bool Expects(std::uint32_t cast) const {
        return !abandoned && state == UnitState::Casting && cast == casts;
    }

    /// Counts the firings, so that an object of an earlier one is recognised.
    std::uint32_t casts = 0;
    bool abandoned = false;
};

/// Fires the animator triggers of the commander and the caster.
class AnimationCaster final : public UnitCaster {
public:
    Handle<Transform> caster;
    Handle<Transform> commander;
    Ref<SkillDisplayConfig> config;

    void Cast() override;
};

/// Calls the hit callback, then places a pooled effect on a transform or at a world position.
class EffectCaster final : public UnitCaster {
public:
    Ref<Effect> effect;
    /// None for a caster made for a world position.
    Handle<Transform> trans;
    Vector3 attachPos;
    /// Added to the effect's own position.
    Vector3 transOffset;
    /// What the hit callback receives.
    Handle<Transform> target;

    void Cast() override;
};

/// Launches a pooled bullet from the caster to the target.
class BulletCaster final : public UnitCaster {
public:
    Ref<Bullet> bullet;
    Ref<Effect> hitEffect;
    Handle<Transform> caster;
    Handle<Transform> target;
    /// The aim point in the target's frame.
    Vector3 targetOffset;

    void Cast() override;
};
