#pragma once

#include <string>

inline namespace Engine {

/// The system's clipboard. Without a window it is always empty. Main thread.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(const std::string& text);
};

} // namespace Engine
