#pragma once

#include "Engine/Scene/Component.h"

/// The base of the components that hold an animator or an effect still and move it only by the
/// steps that scripts, or another component, give it through `OnUpdate`. Owned by its scene
/// object; main thread.
class StepDrivenController : public Component {
    DECLARE_TYPE(StepDrivenController, Component)

public:
    /// Advances by `dt` seconds.
    virtual void OnUpdate(float dt) = 0;
};
