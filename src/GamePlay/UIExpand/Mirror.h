#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/MeshModifier.h"

namespace UIExpand {

/// Draws half of a picture, or its lower-left quarter, and a mirrored copy beside it, so that
/// symmetric art is stored once. A tiled image has every other tile reversed instead; a filled one
/// is left as it is. Owned by its scene object; main thread.
class Mirror final : public MeshModifier {
    DECLARE_TYPE(Mirror, MeshModifier)

public:
    enum class MirrorType { Horizontal, Vertical, Quarter };

    MirrorType GetMirrorType() const { return m_MirrorType; }
    void SetMirrorType(MirrorType value) { SetVisual(m_MirrorType, value); }

    /// Sizes the rectangle to the image's picture, doubled along each mirrored axis.
    void SetNativeSize();

    void ModifyMesh(MeshBuilder& mesh) override;

private:
    bool MirrorsX() const { return m_MirrorType != MirrorType::Vertical; }
    bool MirrorsY() const { return m_MirrorType != MirrorType::Horizontal; }

    void MirrorSimple(std::vector<Vertex>& triangles, const Rect& area) const;
    void MirrorSliced(std::vector<Vertex>& triangles, const Rect& area, const Image& image) const;
    void MirrorTiled(std::vector<Vertex>& triangles, const Rect& area, const Image& image) const;
    /// Appends the reversed copies of everything in the list.
    void AddMirrored(std::vector<Vertex>& triangles, const Rect& area) const;

    MirrorType m_MirrorType = MirrorType::Horizontal;
};

ENUM_NAMES(Mirror::MirrorType, Horizontal, Vertical, Quarter);

} // namespace UIExpand
