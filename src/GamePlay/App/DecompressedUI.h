#pragma once

#include "GamePlay/App/LauncherWindow.h"

/// The start-up window: a progress bar for checking, downloading and unpacking, and a dialog for
/// failures. While it is closed, updates do nothing. Main thread.
class DecompressedUI : public LauncherWindow {
public:
    static DecompressedUI& GetInstance();

    /// The instance, after opening it if it was closed.
    static DecompressedUI& GetOpened();

    /// Rounded down, so that "100%" means done.
    static std::string ToPercent(float progress);

    /// Builds the window, with the bar and the dialog hidden.
    bool Open();
    void Close();

    void UpdateProgress(float progress, const std::string& state, const std::string& progressText);
    /// Shows the percentage, and leaves the state line.
    void UpdateProgress(float progress);

    void ShowWindow(std::string_view confirmKey, std::string_view cancelKey,
                    std::string_view messageKey, const Action& confirm, const Action& cancel);
    void HideWindow();

private:
    void ShowBar(float progress, const std::string& progressText);
};
