#pragma once

#include "GamePlay/App/LauncherWindow.h"

/// Holds a start-up until the player has granted the device permissions. One button leads to the
/// system's settings, after which start-up goes on by itself; the other quits. Main thread.
class ExitGameUI : public RefCounted, public LauncherWindow {
public:
    bool Open(const std::string& message);

    /// Quits the application.
    void Close();

    /// Once everything is granted, removes the dialog and resumes start-up.
    void CheckLimits();

    /// Checks every two seconds until then.
    Routine GetLimits();

private:
    void OpenSettings();

    bool granted = false;
    bool isGetLimits = false;
};
