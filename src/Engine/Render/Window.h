#pragma once

#include "Engine/Base/Ref.h"

#include <string>

inline namespace Engine {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    /// Shows nothing and needs no display, but draws the same pixels.
    bool headless = false;
    /// Draws each frame apart and copies it into the window, so that its picture can still be read
    /// after it is shown. Otherwise a frame of the window's size is drawn straight into it.
    bool keepsFrames = false;
};

/// The device's screen: gives the engine something to draw with, shows each finished frame, and
/// passes input, focus and the wish to quit on to the engine. One at a time, on the main thread.
class Window {
public:
    /// Sets the render resolution to its size. Without a display or OpenGL ES 3 it throws, with a
    /// message of one line that is fit for the user.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    ~Window();

    /// The graphics card's name and driver version; empty while no window is open.
    static std::string GetDeviceName();
    static std::string GetDeviceVersion();

private:
    class Native;

    Ref<Native> native;
};

} // namespace Engine
