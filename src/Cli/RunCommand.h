#pragma once

#include "Engine/Os/Platform.h"
#include "Engine/Render/Window.h"

#include <optional>

/// `brackenfell run`: sets the engine up, opens the boot scene and runs frames until the quit.
struct RunCommand {
    /// Once in a process. Returns the exit code, or throws when the engine cannot start.
    int Execute() const;

    std::string package;
    /// Empty for the platform's default.
    std::string dataDirectory;
    PlatformKind platform = PlatformKind::Desktop;
    WindowOptions window{.title = "Brackenfell"};
    std::optional<int> frames;
    std::optional<float> frameTime;
    /// Empty for none.
    std::string screenshot;
};
