#pragma once

#include "Engine/UI/MeshModifier.h"

inline namespace Engine {

/// Draws a copy of the graphic behind it, moved and in one colour.
class Shadow : public MeshModifier {
    DECLARE_TYPE(Shadow, MeshModifier)

public:
    /// Turns the vertices of a triangle list from `first` on into their shadow, and appends them as
    /// they were.
    static void Cast(std::vector<Vertex>& triangles, std::size_t first, Color32 color,
                     Vector2 offset, bool useGraphicAlpha);

    Color GetEffectColor() const { return effectColor; }
    void SetEffectColor(Color value) { SetVisual(effectColor, value); }
    Vector2 GetEffectDistance() const { return effectDistance; }
    void SetEffectDistance(Vector2 value) { SetVisual(effectDistance, value); }

    /// Whether the shadow fades with the graphic's colour.
    bool IsUseGraphicAlpha() const { return useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value) { SetVisual(useGraphicAlpha, value); }

    void ModifyMesh(MeshBuilder& mesh) override;

private:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
};

} // namespace Engine
