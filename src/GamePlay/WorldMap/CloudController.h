#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {
class ParticleSystem;
}

/// Lets clouds, the particles of the system on its object, fade out soon after they drift off the
/// screen: a particle that projects outside the screen, with a margin, has at most `fadeTime` left
/// to live. Only the projected point counts, not its depth. A component of the city's templates;
/// main thread.
class CloudController final : public Component {
    DECLARE_TYPE(CloudController, Component)

public:
    /// Seconds.
    float fadeTime = 2;

    void Start() override;
    void Update() override;

private:
    Handle<ParticleSystem> particle;
    /// In screen pixels, from the screen's size at start.
    Rect screen;
};
