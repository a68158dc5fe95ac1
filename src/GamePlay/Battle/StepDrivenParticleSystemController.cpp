/*
 * Moves an effect's particle systems by the time that callers hand in, then passes the same step
 * on to the registered listeners. Awake collects the systems, and the first of them carries the
 * simulation on to its children. Listeners live in one list, and those registered with an owner
 * have a second entry, whose tie takes them out of both lists when the owner ends.
 */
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
        // Simulated without a restart, so that each step goes on from where the last one ended.
        mainParticle->Simulate(dt, true, false);
    }

    // A snapshot: the listeners may register, and destroy what they like.
    const UpdateEvent listeners = updateEvent.listeners;
    for (const Ref<CallbackEntry>& listener : listeners.GetList().GetEntries()) {
        static_cast<const UpdateEvent::Entry&>(*listener).Invoke(dt);
        // A listener may end the effect; the others hear no more of it.
        if (!IsAlive()) {
            return;
        }
    }
}

void StepDrivenParticleSystemController::InitRandomSeed() {
    if (!mainParticle) {
        return;
    }
    // Stopped before the seeds change and played after, so that the restart runs on the new ones.
    mainParticle->Stop(true);
    const auto seed = static_cast<std::uint32_t>(RandomHelper::Next());
    for (const Handle<ParticleSystem>& system : particleSystems) {
        // A system that does not seed itself keeps its seed; the others all get the one number
        // drawn above.
        if (system && system->useAutoRandomSeed) {
            system->useAutoRandomSeed = false;
            system->randomSeed = seed;
        }
    }
    mainParticle->Play(true);
}

void StepDrivenParticleSystemController::Register(const UpdateEvent& e,
                                                  const Handle<Component>& owner) {
    UpdateEvent& listeners = updateEvent.listeners;
    // Taken out before the owner is looked at, so that registering again moves the listener to the
    // end and drops its earlier tie.
    listeners -= e;
    Unown(e);
    // An id of 0 means that no owner was given, and the listener is held without a tie.
    if (owner.GetId() == 0) {
        listeners += e;
        return;
    }
    if (!owner) {
        return;
    }
    // A function of the scripts' is told of its owner's end, so that a step under way skips it.
    const UpdateEvent owned(e.GetList().OwnedBy(owner));
    listeners += owned;
    updateEvent.owned.push_back({owned, LifeTie(owner, {this, [this, owned] {
                                                            updateEvent.listeners -= owned;
                                                            Unown(owned);
                                                        }})});
}

void StepDrivenParticleSystemController::Unown(const UpdateEvent& e) {
    std::erase_if(updateEvent.owned, [&](const OwnedListener& each) { return each.event == e; });
}
