#include "GamePlay/Battle/StepDrivenParticleSystemController.h"

#include "Core.Runtime/Frame/RandomHelper.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

DEFINE_TYPE(StepDrivenParticleSystemController) {
    table.Field<&StepDrivenParticleSystemController::speed>("speed")
        .Field<&StepDrivenParticleSystemController::effectLength>("effectLength")
        .Field<&StepDrivenParticleSystemController::particleSystems>("particleSystems")
        .Callbacks<&StepDrivenParticleSystemController::updateEvent>();
}

void StepDrivenParticleSystemController::Awake() {
    particleSystems = GetComponentsInChildren<ParticleSystem>(true);
    mainParticle = particleSystems.empty() ? nullptr : particleSystems.front();
}

void StepDrivenParticleSystemController::OnUpdate(float dt) {
    for (const Handle<ParticleSystem>& system : particleSystems) {
        if (system) {
            system->simulationSpeed = speed;
        }
    }
    if (mainParticle) {
        mainParticle->Simulate(dt, true, false);
    }

    const Ref<Listeners> listeners = updateEvent.current;
    if (!listeners) {
        return;
    }
    bool lost = false;
    for (const Listener& listener : listeners->items) {
        if (listener.HasLostOwner()) {
            lost = true;
            continue;
        }
        listener.event(dt);
        // A listener may destroy the effect; the others hear no more of it.
        if (!IsAlive()) {
            return;
        }
    }
    if (lost) {
        DropLost();
    }
}

void StepDrivenParticleSystemController::InitRandomSeed() {
    if (!mainParticle) {
        return;
    }
    mainParticle->Stop(true);
    const auto seed = static_cast<std::uint32_t>(RandomHelper::Next());
    for (const Handle<ParticleSystem>& system : particleSystems) {
        if (system && system->useAutoRandomSeed) {
            system->useAutoRandomSeed = false;
            system->randomSeed = seed;
        }
    }
    mainParticle->Play(true);
}

void StepDrivenParticleSystemController::Register(const UpdateEvent& e,
                                                  const Handle<Component>& owner) {
    const auto changed = MakeRef<Listeners>();
    if (updateEvent.current) {
        changed->items = updateEvent.current->items;
    }
    std::erase_if(changed->items, [&](const Listener& each) { return each.event == e; });
    changed->items.push_back({e, owner});
    updateEvent.current = changed;
}

void StepDrivenParticleSystemController::DropLost() {
    if (!updateEvent.current) {
        return;
    }
    const auto kept = MakeRef<Listeners>();
    kept->items = updateEvent.current->items;
    std::erase_if(kept->items, [](const Listener& each) { return each.HasLostOwner(); });
    updateEvent.current = kept;
}
