/*
 * Gathers the lines of the in-game console in one class-wide state that the overlays draw from.
 * The logging calls test their masks and then meet in `Append`, which trims, stores and counts;
 * `ShowLog` and `ShowFailure` skip the masks. `GetInstance` creates the component on demand and
 * sets the masks, `Update` switches the overlay, and `ClearUp` ends all storing.
 */
#include "Core.Runtime/Diagnostics/Debug.h"

#include "Core.Runtime/Diagnostics/DebugUI.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Strings.h"
#include "Engine/Scene/SceneObject.h"

#include <execinfo.h>
#include <fmt/chrono.h>

#include <memory>

namespace Core::Unity {
namespace {

/// The oldest line goes when there are more than this before an append, so 301 are held.
constexpr std::size_t maxCount = 300;

/// Far more than any line's height, which keeps the view at its end.
constexpr float scrollPerLine = 9999;

constinit Handle<Debug> instance;
// Nothing sets this back, so a component created after `ClearUp` still stores no lines.
bool clearedUp = false;

template <class Mask>
bool Overlap(Mask a, Mask b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

template <class... Masks>
auto Combine(Masks... masks) {
    return static_cast<std::common_type_t<Masks...>>((static_cast<int>(masks) | ...));
}

/// Both are local, and of the same moment.
struct Timestamp {
    std::string date;
    std::string time;
};

// A single reading of the clock feeds every part, so date, second and milliseconds agree even at
// midnight. Seven milliseconds past 14:05:09 gives "14:05:09(007)".
Timestamp Now() {
    const auto now = std::chrono::system_clock::now();
    const std::tm local = fmt::localtime(std::chrono::system_clock::to_time_t(now));
    const auto milliseconds = now.time_since_epoch() / std::chrono::milliseconds(1) % 1000;
    return {fmt::format("{:%Y-%m-%d}", local),
            fmt::format("{:%H:%M:%S}({:03})", local, milliseconds)};
}

std::string CallStack() {
    void* frames[32];
    const int count = backtrace(frames, std::ssize(frames));
    // The names come as one allocation, array and text together, so a single `free` releases them.
    // Null means that it failed, and the stack is then left empty.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames, count),
                                                        std::free);
    return names ? Strings::Join({names.get(), names.get() + count}, "\n") : "";
}

void Append(LOG_TYPE kind, std::string line) {
    if (clearedUp) {
        return;
    }
    Debug::Console& console = Debug::GetConsole();
    if (console.lines.size() > maxCount) {
        console.lines.pop_front();
    }
    if (console.isConsoleAuto) {
        console.lines.push_back({kind, std::move(line)});
        console.scrollPosition.y += scrollPerLine;
    }
    // Counts reports, whether or not the line was stored. An error counts twice: two plain lines
    // and an error make `unSee` 3 and `unSeeError` 1.
    if (!console.isShowConsole) {
        ++console.unSee;
        if (kind == LOG_TYPE::LT_ERROR) {
            ++console.unSeeError;
            console.bShowGUI = true;
        }
    }
}

void AppendStamped(LOG_TYPE kind, std::string_view text) {
    Append(kind, fmt::format("{}: {}", Now().time, text));
}

} // namespace

DEFINE_TYPE(Debug) {}

Handle<Debug> Debug::GetInstance() {
    if (!instance) {
        const Handle<SceneObject> carrier = SceneObject::Create("_Debug");
        carrier->KeepAcrossScenes();
        instance = carrier->AddComponent<Debug>();
        // Until this runs, the defaults let every level of plain line through but no warning or
        // error. Afterwards `logType` is 1 | 8 = 9, so a line at `Normal` is dropped, as 9 & 2 =
        // 0.
        GetConsole().logOpen = Combine(LogOpen::Log, LogOpen::Warning, LogOpen::Error);
        GetConsole().logType = Combine(LogLevel::Lua, LogLevel::Important);
    }
    return instance;
}

Debug::Console& Debug::GetConsole() {
    return Immortal<Console>();
}

void Debug::Log(std::string_view text) {
    if (GetConsole().logType != LogLevel::Nothing) {
        ShowLog(text);
    }
}

// One shared bit is enough. A line at `Nothing` has no bits and is dropped under every mask.
void Debug::Log(std::string_view text, LogLevel level) {
    if (Overlap(GetConsole().logType, level)) {
        ShowLog(text);
    }
}

void Debug::ShowLog(std::string_view text) {
    AppendStamped(LOG_TYPE::LT_LOG, text);
}

void Debug::LogWarning(std::string_view text) {
    if (Overlap(GetConsole().logOpen, LogOpen::Warning)) {
        AppendStamped(LOG_TYPE::LT_WARN, text);
    }
}

void Debug::LogError(std::string_view text) {
    if (!Overlap(GetConsole().logOpen, LogOpen::Error)) {
        return;
    }
    const auto [date, time] = Now();
    const std::string record =
        fmt::format("{}\n\n 客户端时间：{} {}\n{}原生堆栈信息{}\n{}", text, date, time,
                    std::string(35, '-'), std::string(39, '-'), CallStack());
    // The replacement covers the whole record, the caller's text and the stack included.
    Append(LOG_TYPE::LT_ERROR, Strings::Replace(record, "'", "`"));
}

void Debug::ShowFailure(std::string_view text) {
    Console& console = GetConsole();
    // The console is marked open before the append, so this error does not count as unseen.
    console.bDebug = console.bShowGUI = console.isShowConsole = true;
    Append(LOG_TYPE::LT_ERROR, std::string(text));
    GetInstance()->GetSceneObject().GetOrAddComponent<DebugUI>()->FillScreen();
}

void Debug::Update() {
    if (GetConsole().bDebug) {
        // The overlay is created when it is first wanted. Later it is only disabled, so it keeps
        // its own state for the next time.
        GetSceneObject().GetOrAddComponent<DebugUI>()->SetEnabled(true);
    } else if (const Handle<DebugUI> overlay = GetComponent<DebugUI>()) {
        overlay->SetEnabled(false);
    }
}

void Debug::ClearUp() {
    instance = nullptr;
    GetConsole().lines.clear();
    clearedUp = true;
}

} // namespace Core::Unity
