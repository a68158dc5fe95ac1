/*
 * Runs one step of a skill timeline as a small state machine: it counts down, casts, then ticks
 * the spawned units until none is left. Each Check handles the trigger first and the units second.
 * Cast moves the state to Casting; where an object must be loaded, the state reaches Casted only
 * when the load answers through Arrival or Failure. Both answers carry the number of the firing
 * that asked, so a late one cannot disturb a caster that was reset, fired again or abandoned
 * since.
 */
#include "GamePlay/Battle/UnitCaster.h"

#include "Core.Runtime/Frame/Sched.h"
#include "Core.Runtime/Resources/Pool.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "GamePlay/Audio/AudioManager.h"
#include "GamePlay/Battle/SkillUnit.h"

UnitCaster::~UnitCaster() = default;

// Because the trigger goes first, a caster that reaches Casted in this call is also asked for its
// units in it. An animation caster, which adds none, is thus done in the tick in which it fires.
bool UnitCaster::Check(bool isStop) {
    CheckTrigger(isStop);
    return CheckUnits(isStop);
}

void UnitCaster::CheckTrigger(bool isStop) {
    if (isStop) {
        // A caster stopped while Casting is left waiting; once its object has arrived, the next
        // Check with a stop destroys the unit made from it.
        if (state != UnitState::Casting) {
            state = UnitState::Casted;
        }
    } else if (state == UnitState::None) {
        // With 0.05 seconds left and a fixed step of 0.02 the count runs 0.03, 0.01, -0.01, so it
        // fires on the third tick.
        triggeringTime -= Time::GetFixedDeltaTime();
        if (triggeringTime <= 0) {
            // Must be raised before Cast, since the load handlers made in there capture the
            // number.
            ++casts;
            Cast();
        }
    }
}

bool UnitCaster::CheckUnits(bool isStop) {
    if (state != UnitState::Casted) {
        return false;
    }
    // Going backwards, an erase shifts only units that were already ticked, and units appended
    // during the pass wait for the next one.
    for (std::size_t i = units.size(); i-- > 0;) {
        // The unit's step may call a script that stops or resets this caster, or adds units; none
        // of these takes a unit from the list, which so keeps this one alive through its step.
        SkillUnit* const unit = units[i].Get();
        // The step is evaluated before the stop flag, so a stopped unit still takes one last step
        // before it is destroyed.
        if ((unit->FixedUpdate() || isStop) && i < units.size() && units[i].Get() == unit) {
            unit->Destroy();
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return units.empty();
}

// The firing count is kept, so an object requested before the reset is still recognised as late.
void UnitCaster::Reset() {
    state = UnitState::None;
    triggeringTime = totalTime;
}

void UnitCaster::Pause(bool b) const {
    for (const Ref<SkillUnit>& unit : units) {
        unit->Pause(b);
    }
}

void UnitCaster::Abandon() {
    abandoned = true;
    for (const Ref<SkillUnit>& unit : units) {
        unit->Destroy();
    }
    units.clear();
}

SkillManager::EffectArrived UnitCaster::Arrival(Callback<void(Handle<SceneObject>)> adopt) {
    // The count is copied when the load is requested. If the object of firing 1 arrives after a
    // reset and firing 2, 1 differs from 2 and the object goes back.
    return {this, [this, cast = casts, adopt](const Handle<SceneObject>& object) {
                if (!Expects(cast)) {
                    SkillManager::GiveBack(object);
                    return;
                }
                // Set even when the object is null, so that an empty answer ends the wait with no
                // unit.
                state = UnitState::Casted;
                if (object) {
                    adopt(object);
                }
            }};
}

Action UnitCaster::Failure() {
    return {this, [this, cast = casts] {
                if (Expects(cast)) {
                    state = UnitState::Casted;
                }
            }};
}

void AnimationCaster::Cast() {
    state = UnitState::Casting;
    const auto animatorOf = [](const Handle<Transform>& transform) {
        return transform ? transform->GetSceneObject().GetComponentInChildren<Animator>()
                         : Handle<Animator>();
    };
    const Handle<Animator> commanderAnimator = animatorOf(commander);
    const Handle<Animator> casterAnimator = animatorOf(caster);
    if (!config->commanderAnim.empty() && commanderAnimator) {
        commanderAnimator->SetTrigger(config->commanderAnim);
    }
    if (!config->castingAnim.empty() && casterAnimator) {
        casterAnimator->SetTrigger(config->castingAnim);
    }
    state = UnitState::Casted;
}

void EffectCaster::Cast() {
    state = UnitState::Casting;
    // The hit comes as the effect fires, whether or not its object ever arrives. A script that
    // fails here must not leave the caster waiting for ever.
    Log::Guard([this] { callback(target); });
    const auto adopt = [this](const Handle<SceneObject>& object) {
        units.push_back(MakeRef<EffectUnit>(object, effect->duration));
    };
    const Ref<SkillManager> manager = SkillManager::GetInstance();
    // An id of 0 means that no transform was ever given, which selects the world position. Testing
    // only whether the handle is alive would confuse that case with a transform that has gone.
    if (trans.GetId() == 0) {
        manager->PlayEffect(effect, attachPos, transOffset, Arrival(adopt), Failure());
    } else if (trans) {
        manager->PlayEffect(effect, trans, transOffset, Arrival(adopt), Failure());
    } else {
        // Its transform has gone: there is nowhere to play it.
        state = UnitState::Casted;
    }
}

void BulletCaster::Cast() {
    state = UnitState::Casting;
    if (!caster || !target) {
        state = UnitState::Casted;
        return;
    }
    const auto adopt = [this](const Handle<SceneObject>& object) {
        // The caster may have gone while the bullet was loading. The state is Casted by now, so
        // this step simply ends without a unit.
        if (!caster) {
            SkillManager::GiveBack(object);
            return;
        }
        object->GetTransform().SetParent(nullptr);
        units.push_back(MakeRef<BulletUnit>(object, *bullet, caster, target, targetOffset,
                                            hitEffect, callback));
        if (bullet->audio && !bullet->audio->audioPath.empty()) {
            // Copies, so that the delayed call depends on neither this step nor its bullet. The
            // sound plays where the caster stands when the delay ends, not where it fired.
            const Handle<Transform> from = caster;
            const std::string path = bullet->audio->audioPath;
            Sched::Instance()->DelayedCall(bullet->audio->delayTime, [from, path] {
                if (from) {
                    AudioManager::GetInstance()->PlayAudio3D(path, from->GetPosition());
                }
            });
        }
    };
    Pool::GetInstance()->GetObjAsync(bullet->bulletPath, Arrival(adopt), Failure());
}
