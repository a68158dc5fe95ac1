#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Math/Rect.h"
#include "Engine/Scene/Routine.h"

inline namespace Engine {
class Camera;
class Texture2D;
} // namespace Engine

/// Captures pictures into files: the screen as drawn, a rectangle of it, or the view of up to three
/// cameras drawn off screen. A rectangle that reaches past what it is read from is clipped to it.
/// The folder of a file must be there; a write that fails throws to the caller. One instance, made
/// on first use and never ended, for the main thread only.
class ScreenTool {
public:
    using CallBack = Action;

    static ScreenTool& Instance();

    /// The engine writes the current frame as PNG once it is complete.
    void ScreenShotFile(const std::string& path);

    /// For the caller to start: writes the drawn frame as PNG, then calls back.
    Routine ScreenShotTex(std::string path, CallBack callBack = {});
    /// For the caller to start: writes that rectangle of the drawn frame as PNG, then calls back.
    Routine ScreenCapture(Rect rect, std::string path, CallBack callBack = {});

    /// Draws the cameras (the last two may be absent) one over the other into a texture of the
    /// rectangle's size, reads the rectangle of it, and writes that as JPEG whatever the name's
    /// extension. The caller owns the texture.
    Ref<Texture2D> CameraCapture(const Handle<Camera>& camera, const Handle<Camera>& camera2,
                                 const Handle<Camera>& camera3, Rect rect,
                                 const std::string& fileName);

private:
    ScreenTool() = default;
};
