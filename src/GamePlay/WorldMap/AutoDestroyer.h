#pragma once

#include "Engine/Scene/Component.h"

/// Destroys its object once `lifeTime` seconds of game time have passed; the scripts may lengthen
/// or shorten what is left. A component of the scene; main thread.
class AutoDestroyer final : public Component {
    DECLARE_TYPE(AutoDestroyer, Component)

public:
    /// What is left, in seconds of scaled time.
    float lifeTime = 0;

    void Update() override;
};
