#pragma once

#include "Engine/Render/RenderTexture.h"

inline namespace Engine {

/// The picture of each frame. Its size, the render resolution, starts as the device's and may
/// differ from it: the window stretches the picture to fit. While the two agree, frames are drawn
/// straight into the window. Main thread.
class Screen {
public:
    /// 1280 by 720 until something sets it.
    static int GetWidth() { return GetTarget()->GetWidth(); }
    static int GetHeight() { return GetTarget()->GetHeight(); }
    static Vector2 GetSize() { return GetTarget()->GetSize(); }

    /// Takes effect at once.
    static void SetResolution(int width, int height);

    static const Ref<RenderTexture>& GetTarget();

    /// Told by the window: the size of its own picture, which frames of that resolution are drawn
    /// into. 0 by 0 for a window that keeps its frames apart, and for none.
    static void SetWindowSize(int width, int height);

    /// What was last drawn, opaque. Throws if no window is open. Frames drawn straight into the
    /// window are there only until it shows them, at the end of the frame.
    static Bitmap Capture();

    /// Writes the picture as a PNG file once the frame is complete.
    static void CaptureToFile(std::string path);
};

} // namespace Engine
