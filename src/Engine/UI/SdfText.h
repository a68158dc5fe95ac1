#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/UI/TextGraphic.h"

inline namespace Engine {

class Camera;

/// How an `SdfText` was laid out at one moment.
struct TextInfo final : RefCounted {
    /// The UTF-16 units that are shown, markup included.
    int characterCount = 0;
    int lineCount = 0;
    std::vector<std::string> linkIds;

    int GetLinkCount() const { return static_cast<int>(linkIds.size()); }
    const std::string& GetLinkId(int index) const;
};

/// A text drawn from distance fields, which stays sharp however it is scaled or turned. Its markup
/// may hold links: `<link="id">text</link>`.
class SdfText : public TextGraphic {
    DECLARE_TYPE(SdfText, TextGraphic)

public:
    SdfText() : TextGraphic(TextOverflow::Overflow) {}

    /// Raised early in the frame after the mesh was built anew.
    Callback<void(Ref<TextInfo>)> onRebuilt;

    Ref<TextInfo> GetTextInfo();

    /// The index of the link under the point, or -1. `camera` is none under an overlay canvas.
    int FindLinkAt(Vector2 screenPoint, const Handle<Camera>& camera);

    float GetPixelsPerUnit() const override { return 1; }
    TextSettings GetSettings(Vector2 extents) const override;
    const Ref<Material>& GetMaterial() const override;

protected:
    void OnPopulateMesh(MeshBuilder& builder) override;
};

} // namespace Engine
