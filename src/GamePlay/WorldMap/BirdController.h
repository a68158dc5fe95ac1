#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {
class ParticleSystem;
}

/// Lets a flock of birds, the particle system on its object, take off the first time the object
/// comes near the middle of the screen: into the central quarter of its width and height. Only the
/// projected point counts, not its depth, so it may also fire for a point behind the camera. A
/// component of the city's templates; main thread.
class BirdController final : public Component {
    DECLARE_TYPE(BirdController, Component)

public:
    /// Set once they have played; they play once in the component's life.
    bool isHasPlay = false;

    void Start() override;
    void Update() override;

private:
    Handle<ParticleSystem> particle;
    /// In screen pixels, from the screen's size at start.
    Rect central;
};
