#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/UI/MeshModifier.h"

namespace UIExpand {

/// Colours its graphic from the top colour down to the bottom colour, over the whole mesh at once:
/// a text is one gradient, not one per glyph. The vertices' own colours are not kept. Owned by its
/// scene object; main thread.
class Gradient final : public MeshModifier {
    DECLARE_TYPE(Gradient, MeshModifier)

public:
    Color32 GetTopColor() const { return topColor; }
    void SetTopColor(Color32 value) { SetVisual(topColor, value); }
    Color32 GetBottomColor() const { return bottomColor; }
    void SetBottomColor(Color32 value) { SetVisual(bottomColor, value); }

    void ModifyMesh(MeshBuilder& mesh) override;

    /// The same for a mesh of the scene, through its colours.
    void ModifyMesh(Mesh& mesh) const;

private:
    /// The colour at height `y` between `lowest` and `highest`; a mesh that is flat takes the top.
    Color32 At(float y, float lowest, float highest) const;

    Color32 topColor{255, 255, 255, 255};
    Color32 bottomColor{0, 0, 0, 255};
};

} // namespace UIExpand
