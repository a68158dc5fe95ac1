#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {
class Material;
} // namespace Engine

/// Feeds a sector marker's arc "_Degree" every frame into the own material of the first mesh
/// renderer on its object or below it, as found at its start. Owned by its scene object; main
/// thread.
class SectorControl final : public Component {
    DECLARE_TYPE(SectorControl, Component)

public:
    /// In degrees.
    float degree = 0;

    void Start() override;
    void Update() override;

private:
    /// Stays as authored when the object has no mesh renderer.
    Ref<Material> m;
};
