#pragma once

#include "Engine/Render/Renderer.h"
#include "GamePlay/UIExpand/UIChangerBase.h"

namespace UIExpand {

/// Puts one texture of a list into a property of a renderer's own material. Every call applies,
/// and groups do not drive it. Owned by its scene object; main thread.
class TextureChanger final : public Component {
    DECLARE_TYPE(TextureChanger, Component)

public:
    Handle<Renderer> re;
    Ref<Array<Ref<Texture>>> texs = MakeRef<Array<Ref<Texture>>>();
    std::string shaderProperty = "_MainTex";

    /// Throws without `re`.
    void ChangeToIndex(int idx);
};

} // namespace UIExpand
