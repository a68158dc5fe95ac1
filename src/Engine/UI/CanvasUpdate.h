#pragma once

#include "Engine/Base/Callback.h"

inline namespace Engine {

class Graphic;

/// Brings the canvases up to date once a frame, after the late updates: fits them to the screen,
/// then rebuilds the layouts and meshes that were marked dirty. What is marked during a rebuild is
/// rebuilt in a further round, or after a few rounds in the next frame. Main thread.
class CanvasUpdate {
public:
    using WillRenderCanvases = Callback<void(), "Engine.Canvas.WillRenderCanvases">;

    /// Raised each frame before the rebuild.
    static inline WillRenderCanvases willRenderCanvases;

    /// Joins the frame loop, unless it has already.
    static void Start();

    static void Queue(Graphic& graphic);

    /// Does the frame's work now. Does nothing from inside a rebuild.
    static void Flush();

private:
    static void RunFrame();
    static bool RebuildGraphics();
};

} // namespace Engine
