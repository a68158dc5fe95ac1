#pragma once

#include "Engine/Scene/Routine.h"

/// Starts the platform SDK and the vendors' services, spread over five frames so that the splash
/// keeps moving. Their ids and keys come from the project's settings (docs/running.md).
class SdkStartup {
public:
    /// For the application object to run.
    static Routine Run();
};
