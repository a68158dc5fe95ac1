#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Scene/Component.h"

#include <deque>

namespace Core::Unity {

/// Bits that plain lines are filtered by.
enum class LogLevel {
    Nothing = 0,
    Lua = 1,
    Normal = 2,
    Object = 4,
    Important = 8,
    Emergy = 16,
    ALL = 31
};

/// Bits that warnings and errors are filtered by.
enum class LogOpen { Nothing = 0, Log = 1, Warning = 2, Error = 4 };

enum class LOG_TYPE { LT_LOG, LT_WARN, LT_ERROR };

struct stLog {
    LOG_TYPE logType;
    std::string logText;
};

/// The in-game console for testers: a bounded list of lines, apart from the engine's log. Its state
/// is class-wide, so it works before and after the component exists. Main thread.
class Debug final : public Component {
    DECLARE_TYPE(Debug, Component)

public:
    /// Shared with the overlays that draw it and with the debugger switch.
    struct Console {
        LogLevel logType = LogLevel::ALL;
        LogOpen logOpen = LogOpen::Nothing;

        /// Oldest first.
        std::deque<stLog> lines;

        /// Lines are stored only while this is set.
        bool isConsoleAuto = true;

        /// The console view is open.
        bool isShowConsole = false;

        /// The lines, and the errors among them, reported while the view was closed.
        int unSee = 0;
        int unSeeError = 0;

        Vector2 scrollPosition;

        /// The overlays are wanted.
        bool bDebug = false;

        /// The overlay panel is expanded.
        bool bShowGUI = false;
    };

    /// Creates the scene object "_Debug" when it is missing, which opens the masks to every kind of
    /// line and to the levels `Lua` and `Important`.
    static Handle<Debug> GetInstance();
    static Console& GetConsole();

    static void Log(std::string_view text);
    static void Log(std::string_view text, LogLevel level);

    /// Whatever the masks say.
    static void ShowLog(std::string_view text);
    static void LogWarning(std::string_view text);

    /// Adds the date and the call stack, and expands the overlay panel.
    static void LogError(std::string_view text);

    /// For a failure that leaves nothing else to see, such as scripts that do not start: shows the
    /// overlays with the console open over the screen, and `text` in it as an error, as it stands.
    static void ShowFailure(std::string_view text);

    /// Drops the lines for good: nothing is stored from now on.
    static void ClearUp();

    /// Keeps the overlay in line with `bDebug`.
    void Update() override;
    void OnApplicationQuit() override { ClearUp(); }
};

} // namespace Core::Unity
