#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {

/// The ears. Positional sounds are heard from the listener that was enabled last; without one,
/// from the world's origin.
class AudioListener final : public Component {
    DECLARE_TYPE(AudioListener, Component)

public:
    /// Where a point of the world lies for the ears, in world units: x right, z ahead.
    static Vector3 Locate(Vector3 point);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
