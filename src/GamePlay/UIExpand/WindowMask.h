#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/UI/RawImage.h"

namespace UIExpand {

/// A window's backdrop: when the window opens, the main camera draws the scene once into a small
/// texture, which is blurred and shown in `image`, and then stops drawing, so that the scene costs
/// nothing while the window covers it. Owned by its scene object; main thread.
///
/// It never gives the camera its layers back; whoever closes the window does. A window opened
/// while the camera is off takes its picture with the layers in `mainCameraCullingMask`, once.
class WindowMask final : public Component {
    DECLARE_TYPE(WindowMask, Component)

public:
    Handle<RawImage> image;
    /// Of the picture, in pixels.
    int height = 188;
    /// Follows from `height` and the screen's shape once the picture is made.
    int width = 188;
    /// Blurs in two passes: sideways from the picture into a spare texture, then back.
    Ref<Material> mat;
    /// The camera's layers from before it was switched off.
    int mainCameraCullingMask = 0;
    /// A picture has been taken.
    bool isInit = false;

    /// Made on first use, and given to `image`.
    const Ref<RenderTexture>& GetTexture();
    void CreateMask();
    void Blur(const Ref<RenderTexture>& source);

    void OnEnable() override;

private:
    Ref<RenderTexture> _texture;
};

} // namespace UIExpand
