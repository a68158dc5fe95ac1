#pragma once

#include "Engine/Render/Bitmap.h"

#include <sys/types.h>

#include <string>

namespace Testing {

/// An X server of the test's own, with one screen of the given size, which windows opened from
/// now on use. Its end ends their connections.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// The screen as it stands, from the top left, out of the window dump that the server keeps.
    Bitmap Capture() const;

    /// Runs xdotool with these commands, such as "mousemove 100 50 click 4", and returns whether
    /// it succeeded.
    static bool Act(const std::string& commands);

private:
    pid_t server;
};

} // namespace Testing
