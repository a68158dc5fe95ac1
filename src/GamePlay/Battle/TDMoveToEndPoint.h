#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Component.h"

class StepDrivenAnimatorController;

/// A tower-defence walker: after `startDelay` it heads for `endPointPos`, facing where it goes,
/// and steps the animator of its object by the frame time, playing "Move". It never arrives: at the
/// end point it keeps stepping across it until it is removed. Owned by its scene object; main
/// thread.
class TDMoveToEndPoint final : public Component {
    DECLARE_TYPE(TDMoveToEndPoint, Component)

public:
    /// In the parent's space.
    Vector3 endPointPos;
    /// Units a second.
    float speed = 1;
    /// Seconds of scaled time.
    float startDelay = 0;
    /// Since its start.
    float curTime = 0;

    void Start() override;
    void Update() override;

private:
    void Walk(float deltaTime);

    Handle<StepDrivenAnimatorController> stepAnimatorCtrl;
    bool isPlaying = false;
};
