#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/Scene/Component.h"

class StepDrivenAnimatorController;
class StepDrivenParticleSystemController;

/// Keeps a unit's step-driven effects at the playback speed of its step-driven animator: once a
/// frame, each controller of `particleCtrls` takes the animator's speed. Owned by its scene object;
/// main thread.
class EffectSyncAnimatorSpeed final : public Component {
    DECLARE_TYPE(EffectSyncAnimatorSpeed, Component)

public:
    using Controllers = List<Handle<StepDrivenParticleSystemController>>;

    /// The source of the speed. Without it, or without its animator, nothing is set.
    Handle<StepDrivenAnimatorController> animatorCtrl;
    /// Created empty when the component wakes. Without a list nothing is set; ended controllers
    /// are passed by, and one listed twice is set twice.
    Ref<Controllers> particleCtrls;

    /// Appends `c`, without looking for it first; starts a list when there is none.
    void AddParticleCtrl(const Handle<StepDrivenParticleSystemController>& c);

    void Awake() override;
    void Update() override;
};
