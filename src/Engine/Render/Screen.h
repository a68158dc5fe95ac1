#pragma once

#include "Engine/Render/RenderTexture.h"

inline namespace Engine {

/// The picture of each frame. Its size, the render resolution, starts as the device's and may
/// differ from it: the window stretches the picture to fit. Main thread.
class Screen {
public:
    /// 1280 by 720 until something sets it.
    static int GetWidth() { return GetTarget()->GetWidth(); }
    static int GetHeight() { return GetTarget()->GetHeight(); }
    static Vector2 GetSize() { return GetTarget()->GetSize(); }

    /// Takes effect at once.
    static void SetResolution(int width, int height);

    static const Ref<RenderTexture>& GetTarget();

    /// What was last drawn, opaque. Throws if no window is open.
    static Bitmap Capture();

    /// Writes the picture as a PNG file once the frame is complete.
    static void CaptureToFile(std::string path);
};

} // namespace Engine
