#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Texture.h"

inline namespace Engine {

/// A texture that cameras and blits draw into. Its pixels exist only on the graphics card, and
/// start transparent.
class RenderTexture : public Texture {
    DECLARE_TYPE(RenderTexture, Texture)

public:
    /// What `Graphics::Clear` and `Texture2D::ReadPixels` work on; none stands for the screen.
    static const Ref<RenderTexture>& GetActive();
    static void SetActive(Ref<RenderTexture> texture);
    static Ref<RenderTexture> GetActiveOrScreen();

    /// Lends a texture, with whatever its last user left in it, until `ReleaseTemporary`.
    static Ref<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
    static void ReleaseTemporary(Ref<RenderTexture> texture);

    /// Any number of depth bits above 0 gives a depth buffer.
    RenderTexture(int width, int height, int depthBits = 0);

    /// The window's own picture, with its depth buffer: drawing goes straight into it, and the
    /// window shows it without a copy. Nothing samples it.
    static Ref<RenderTexture> OfWindow(int width, int height);
    bool IsWindow() const { return isWindow; }

    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }

    /// Frees the pixels, as destroying it does. The next use makes them anew.
    void Release();

    /// Throws if no window is open. The area must lie inside.
    Bitmap Read(int x, int y, int areaWidth, int areaHeight);
    Bitmap Read() { return Read(0, 0, width, height); }

    /// Makes it what OpenGL draws into and reads from. Needs an open window.
    void BindAsTarget();

private:
    friend class Painter;

    void Upload(bool isNew) override;
    void TearDown() override;

    int width;
    int height;
    bool hasDepth;
    bool isWindow = false;
    bool isLent = false;
    /// Every depth is the far plane's. Painters clear the depth buffer only once something writes
    /// it or needs more than that, so that a frame drawn without depth does not pay for it.
    bool isDepthFar = true;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    GlObject depthBuffer{GlObject::Kind::Renderbuffer};
};

} // namespace Engine
