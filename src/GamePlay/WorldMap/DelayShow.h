#pragma once

#include "Engine/Scene/Component.h"

/// Shows its object's first child `delayTime` seconds of real time after it starts, whatever the
/// game's time scale. Destroying it first calls that off. A component of the city's templates;
/// main thread.
class DelayShow final : public Component {
    DECLARE_TYPE(DelayShow, Component)

public:
    /// Seconds, not scaled.
    float delayTime = 0;

    void Start() override;

private:
    void ShowFirstChild();
};
