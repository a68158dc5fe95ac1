#pragma once

#include "Engine/UI/MeshModifier.h"

namespace UIExpand {

/// A drop shadow and an outline on four sides, in one pass: the shadow, the outline, then the
/// graphic on top. The shadow is cast by the graphic alone. Owned by its scene object; main thread.
class OutlineShadow final : public MeshModifier {
    DECLARE_TYPE(OutlineShadow, MeshModifier)

public:
    /// How far a distance may reach on each axis.
    static constexpr float kMaxEffectDistance = 600;

    Color GetOutlineEffectColor() const { return m_OutlineEffectColor; }
    void SetOutlineEffectColor(Color value);
    Vector2 GetOutlineEffectDistance() const { return m_OutlineEffectDistance; }
    void SetOutlineEffectDistance(Vector2 value) { SetDistance(m_OutlineEffectDistance, value); }
    bool GetOutlineUseGraphicAlpha() const { return m_OutlineUseGraphicAlpha; }
    void SetOutlineUseGraphicAlpha(bool value);

    Color GetShadowEffectColor() const { return m_ShadowEffectColor; }
    void SetShadowEffectColor(Color value);
    Vector2 GetShadowEffectDistance() const { return m_ShadowEffectDistance; }
    void SetShadowEffectDistance(Vector2 value) { SetDistance(m_ShadowEffectDistance, value); }
    bool GetShadowUseGraphicAlpha() const { return m_ShadowUseGraphicAlpha; }
    void SetShadowUseGraphicAlpha(bool value);

    void ModifyMesh(MeshBuilder& mesh) override;

private:
    void SetDistance(Vector2& field, Vector2 value);

    Color m_OutlineEffectColor{0, 0, 0, 0.5f};
    Vector2 m_OutlineEffectDistance{1, -1};
    bool m_OutlineUseGraphicAlpha = true;
    Color m_ShadowEffectColor{0, 0, 0, 0.5f};
    Vector2 m_ShadowEffectDistance{1, -1};
    bool m_ShadowUseGraphicAlpha = true;
};

} // namespace UIExpand
