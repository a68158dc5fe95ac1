#pragma once

#include "Engine/Base/LifeTie.h"
#include "GamePlay/Battle/StepDrivenController.h"

#include <vector>

inline namespace Engine {
class ParticleSystem;
} // namespace Engine

/// Holds an effect's particle systems still, so that they move only by `OnUpdate`, and tells its
/// listeners of every step. Owned by its scene object; main thread.
class StepDrivenParticleSystemController final : public StepDrivenController {
    DECLARE_TYPE(StepDrivenParticleSystemController, StepDrivenController)

public:
    using UpdateEvent = Callback<void(float)>;

    /// Given to every particle system at each step.
    float speed = 1;
    /// For the scripts; nothing here reads it.
    float effectLength = 1;
    /// Every particle system of its tree, inactive ones too, its own first; found when it wakes.
    std::vector<Handle<ParticleSystem>> particleSystems;

    void Awake() override;

    /// Simulates the first of `particleSystems`, with its children, by `dt` at `speed`, and leaves
    /// them paused; then calls the listeners that were registered when the step began, in order,
    /// until one of them ends the effect.
    void OnUpdate(float dt) override;

    /// Adds `e` last, taking out an equal listener first, so that each is held once.
    void RegUpdateEvent(const UpdateEvent& e) { Register(e, nullptr); }
    /// Also lets go of `e` when `owner` ends, in the frame of its end; an owner that has ended
    /// gets none.
    void RegUpdateEvent(const UpdateEvent& e, const Handle<Component>& owner) {
        Register(e, owner);
    }

    /// Restarts the effect with a new random seed for each system that chose its own.
    void InitRandomSeed();

private:
    /// A listener that goes with the component it was registered for.
    struct OwnedListener {
        UpdateEvent event;
        LifeTie tie;
    };

    /// What the end of the component lets go of.
    struct UpdateEvents {
        void RemoveAllListeners() {
            listeners = nullptr;
            owned.clear();
        }

        UpdateEvent listeners;
        std::vector<OwnedListener> owned;
    };

    void Register(const UpdateEvent& e, const Handle<Component>& owner);
    /// Forgets that a listener equal to `e` goes with an owner.
    void Unown(const UpdateEvent& e);

    Handle<ParticleSystem> mainParticle;
    UpdateEvents updateEvent;
};
