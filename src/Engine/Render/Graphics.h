#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderTexture.h"

inline namespace Engine {

/// Drawing outside any camera. Main thread.
class Graphics {
public:
    /// Raised each frame after the late updates, and before a camera renders on demand.
    static inline Callback<void()> willDraw;

    /// Covers `target` (none: the screen) with `source` as the material's "_MainTex", through one
    /// pass or, for -1, all. Without a material it copies. The target becomes the active one.
    static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target,
                     const Ref<Material>& material = nullptr, int pass = -1);

    /// Of the active render texture, or else of the screen.
    static void Clear(bool clearDepth, bool clearColor, Color color);

    /// From now on every frame draws the cameras in the order of their depths, then the overlays.
    static void JoinLoop();
};

} // namespace Engine
