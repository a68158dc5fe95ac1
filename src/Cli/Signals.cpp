/*
 * Turns the first SIGINT or SIGTERM into a quit of the loop and notes its time, against which
 * later ones are measured.
 */
#include "Cli/Signals.h"

#include "Engine/Scene/Loop.h"

#include <chrono>
#include <csignal>

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<Clock::time_point> firstRequest;
static_assert(decltype(firstRequest)::is_always_lock_free);

void OnQuitSignal(int number) {
    const Clock::time_point now = Clock::now();
    Clock::time_point first;
    // Succeeds only while no time is stored; otherwise `first` receives the stored one. A repeat
    // after 0.4 s is ignored, one after 1.2 s ends the process.
    if (firstRequest.compare_exchange_strong(first, now)) {
        Loop::Quit();
    } else if (now - first >= std::chrono::seconds(1)) {
        std::signal(number, SIG_DFL);
        std::raise(number);
    }
}

} // namespace

void Signals::Install() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}
