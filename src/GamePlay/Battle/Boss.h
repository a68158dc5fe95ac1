#pragma once

#include "Engine/Math/Vector4.h"
#include "Engine/Scene/Component.h"

#include <vector>

inline namespace Engine {
class Material;
} // namespace Engine

/// Feeds a boss model's planar shadow: every frame, "_LightDir" and "_ShadowPlane" go into the own
/// materials of the skinned meshes that its tree had active when it woke. Owned by its scene
/// object; main thread.
class Boss final : public Component {
    DECLARE_TYPE(Boss, Component)

public:
    std::vector<Ref<Material>> mMatList;
    Vector4 projdir{0, -1, 0, 0};
    Vector4 shadowPlane{0, 8, 0, 1};

    void Awake() override;
    void Update() override;
};
