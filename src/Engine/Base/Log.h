#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Base/EnumInfo.h"

#include <fmt/core.h>

inline namespace Engine {

enum class LogType { Message, Warning, Error };
ENUM_NAMES(LogType, Message, Warning, Error);

/// The engine's log: messages go to stdout, warnings and errors to stderr. Any thread.
class Log {
public:
    /// Runs on the thread that logs.
    using Listener = Callback<void(LogType, std::string_view)>;

    template <class... Args>
    static void Message(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Message, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Exception(const std::exception& error) { Write(LogType::Error, error.what()); }
    static void Write(LogType type, std::string_view text);

    /// Runs `work` and logs what it throws. Returns whether it ran to its end.
    template <class Work>
    static bool Guard(Work&& work) {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            Exception(error);
            return false;
        }
    }

    static void AddListener(const Listener& listener);
    static void RemoveListener(const Listener& listener);
};

} // namespace Engine
