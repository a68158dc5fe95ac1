#pragma once

#include "Engine/Base/Callback.h"

#include <optional>

inline namespace Engine {

/// Where a system of the engine does its work, in the order of a frame.
enum class Stage {
    /// Then: posted actions, and the components' `Start`.
    Input,
    /// After each `FixedUpdate`, none to several times a frame. Then: `Update`, and routines.
    Physics,
    Tweens,
    /// Then: `LateUpdate`.
    Animation,
    /// What follows the final transforms: particles, trails, sound.
    Effects,
    Layout,
    /// Then: routines that wait for the end of the frame.
    Draw,
    /// Then: `OnGUI`.
    BeginGui,
    EndGui,
    /// The frame is complete: what reads its picture back does so here.
    ReadBack,
    /// The window shows the frame. Then: destruction.
    Present,
    /// Once, at the very end: after the quit handlers and the destruction of every scene object.
    Shutdown,
};

/// The frame loop. Main thread, except where said. Whatever a callback throws is logged and costs
/// only that call.
class Loop {
public:
    /// Systems join on first use, so one that is never used costs nothing.
    static void Add(Stage stage, const Action& action);
    static void Remove(Stage stage, const Action& action);

    /// Any thread. Runs `action` early in a coming frame, in order, never inside this call.
    static void Post(Action action);

    static void RunFrame();

    /// Runs frames at the target rate until `Quit`, or until `frameLimit` frames have run.
    static void Run(std::optional<int> frameLimit = std::nullopt);

    /// Ends `Run` after the current frame. The first code given holds. Any thread, and safe in a
    /// signal handler.
    static void Quit(int exitCode = 0);
    /// Empty until `Quit`.
    static std::optional<int> GetExitCode();

    /// Runs the quit handlers, destroys every scene object, and runs `Stage::Shutdown`.
    static void Shutdown();

    /// A change reaches the components' application callbacks.
    static void SetFocused(bool focused);
    static bool IsFocused();
    static void SetPaused(bool paused);

    /// Frames a second; 0 or less is no limit.
    static void SetTargetFrameRate(int rate);
    static int GetTargetFrameRate();
};

} // namespace Engine
