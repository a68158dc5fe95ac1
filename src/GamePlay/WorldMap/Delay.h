#pragma once

#include "Engine/Scene/Component.h"

/// Hides its object, and so all below it, when it starts, and shows it again after `delayTime`
/// seconds of game time. The wait goes on while the object is inactive, also when a parent is
/// hidden meanwhile, and ends with the component. A component of the city's templates; main
/// thread.
class Delay final : public Component {
    DECLARE_TYPE(Delay, Component)

public:
    /// Seconds of scaled time.
    float delayTime = 0;

    void Start() override;
};
