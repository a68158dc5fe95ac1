#include "GamePlay/Battle/SkillUnit.h"

#include "Engine/Base/Log.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

void SkillUnit::Destroy() {
    SkillManager::GiveBack(go);
    go = nullptr;
    goTrans = nullptr;
}

void SkillUnit::Pause(bool b) const {
    if (!go) {
        return;
    }
    for (const Handle<ParticleSystem>& particles : go->GetComponentsInChildren<ParticleSystem>()) {
        b ? particles->Pause(false) : particles->Play(false);
    }
}

EffectUnit::EffectUnit(const Handle<SceneObject>& go, float time)
    : endTime(time), arrivalFrame(Time::GetFrameCount()) {
    this->go = go;
}

bool EffectUnit::FixedUpdate() {
    if (!go) {
        return true;
    }
    if (endTime == -1) {
        return false;
    }
    endTime -= Time::GetFixedDeltaTime();
    // A load hands its object over before the fixed steps of its frame, and a parked one comes
    // within a step: a short effect would go back to the pool before any frame had drawn it.
    return endTime <= 0 && Time::GetFrameCount() != arrivalFrame;
}

BulletUnit::BulletUnit(const Handle<SceneObject>& go, const Bullet& bullet,
                       const Handle<Transform>& caster, const Handle<Transform>& target,
                       Vector3 targetOffset, Ref<Effect> hitEffect,
                       SkillManager::OnDamageCall hitCallback)
    : target(target), targetOffset(targetOffset), curve(bullet.curve),
      hitEffect(std::move(hitEffect)), hitCallback(std::move(hitCallback)) {
    this->go = go;
    goTrans = go->GetTransform();
    const Vector3 start = caster->GetPosition() + caster->GetRotation() * bullet.position;
    const Vector3 end =
        target ? target->GetPosition() + target->GetRotation() * targetOffset : targetOffset;
    // A speed of 0 divides to infinity or NaN, and neither is below the cap.
    const float flight = Vector3::Distance(start, end) / bullet.speed;
    totalTime = flight < SkillManager::BulletMaxTime ? flight : SkillManager::BulletMaxTime;
    vSpeed = (end - start) / totalTime;
    goTrans->SetPosition(start);
    now = start;
    go->SetActive(true);
}

bool BulletUnit::FixedUpdate() {
    if (!goTrans) {
        return true;
    }
    if (curTime >= totalTime) {
        OnHit();
        return true;
    }
    const float step = Time::GetFixedDeltaTime();
    offset = vSpeed * step;
    now = now + offset;
    const float flown = std::min(curTime / totalTime, 1.0f);
    const Vector3 placed = {now.x, now.y + curve.Evaluate(flown), now.z};
    goTrans->LookAt(placed, Vector3::Up());
    goTrans->SetPosition(placed);
    curTime += step;
    return false;
}

void BulletUnit::OnHit() const {
    // A failing script must not make the bullet land again at every step.
    Log::Guard([this] { hitCallback(target); });
    if (hitEffect && !hitEffect->effectPath.empty()) {
        SkillManager::GetInstance()->PlayEffect(hitEffect, target, targetOffset);
    }
}
