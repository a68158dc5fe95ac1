/*
 * Writes each log line to its stream and then passes it to the listeners, with one mutex keeping
 * the lines of different threads whole.
 */
#include "Engine/Base/Log.h"

#include "Engine/Base/Immortal.h"

#include <cstdio>
#include <mutex>

inline namespace Engine {

namespace {

struct LogState {
    std::mutex mutex;
    Log::Listener listeners;
};

} // namespace

void Log::Write(LogType type, std::string_view text) {
    auto& state = Immortal<LogState>();
    std::unique_lock lock(state.mutex);
    std::FILE* const stream = type == LogType::Message ? stdout : stderr;
    if (!text.empty()) {
        std::fwrite(text.data(), 1, text.size(), stream);
    }
    std::fputc('\n', stream);
    std::fflush(stream);

    // The listeners run from a copy, after the lock is released: one that logs or adds a listener
    // would otherwise lock a mutex its own thread already holds.
    const Listener listeners = state.listeners;
    lock.unlock();
    listeners(type, text);
}

void Log::AddListener(const Listener& listener) {
    auto& state = Immortal<LogState>();
    const std::lock_guard lock(state.mutex);
    state.listeners += listener;
}

void Log::RemoveListener(const Listener& listener) {
    auto& state = Immortal<LogState>();
    const std::lock_guard lock(state.mutex);
    state.listeners -= listener;
}

} // namespace Engine
