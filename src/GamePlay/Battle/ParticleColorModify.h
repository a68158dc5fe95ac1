#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

#include <unordered_map>
#include <vector>

inline namespace Engine {
class MeshRenderer;
class ParticleSystem;
} // namespace Engine

/// Tints an effect: the start colour of its particle systems and the "_TintColor" of its meshes'
/// own materials, and puts back the colours that each had before its first tint. Owned by its scene
/// object; main thread.
class ParticleColorModify final : public Component {
    DECLARE_TYPE(ParticleColorModify, Component)

public:
    // Authored, and the scripts may replace them at any time. Destroyed entries are passed by.
    std::vector<Handle<ParticleSystem>> particles;
    std::vector<Handle<MeshRenderer>> meshRenders;

    /// Particles already alive keep their colour.
    void SetParticleColor(Color c);
    /// Restores what each entry had before its first tint; an entry never tinted stays as it is.
    void ResetColor();

    void Awake() override { Init(); }

private:
    /// Remembers the present colour of every entry that has no colour remembered yet.
    void Init();

    std::unordered_map<Handle<ParticleSystem>, Color> originColor;
    std::unordered_map<Handle<MeshRenderer>, Color> originMeshColor;
};
