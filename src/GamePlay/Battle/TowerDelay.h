#pragma once

#include "Engine/Scene/Component.h"

class StepDrivenParticleSystemController;

/// A part of a step-driven effect that shows only once `delay` seconds of the effect's steps have
/// passed: hidden from its start, shown from the first step that reaches the delay, and counting
/// again from 0 whenever it is disabled, so a replayed effect waits again. Without a step-driven
/// particle controller on its object or above it, the part stays hidden. Owned by its scene object;
/// main thread.
class TowerDelay final : public Component {
    DECLARE_TYPE(TowerDelay, Component)

public:
    /// Seconds of step time.
    float delay = 0;
    /// Step time counted so far.
    float curTime = 0;

    void Start() override;
    void OnDisable() override { curTime = 0; }

private:
    void OnStep(float dt);

    Handle<StepDrivenParticleSystemController> stepCom;
};
