#pragma once

#include "Engine/Scene/Component.h"

/// Spins its object about its own forward axis by `speed` degrees each frame, however long the
/// frame: a faster frame rate spins it faster. A component of the city's templates; main thread.
class AutoRotate final : public Component {
    DECLARE_TYPE(AutoRotate, Component)

public:
    /// Degrees a frame.
    float speed = 10;

    void Update() override;
};
