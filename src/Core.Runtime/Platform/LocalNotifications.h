#pragma once

#include <chrono>
#include <set>
#include <string>
#include <vector>

/// Reminders that should show only while the game is in the background. They wait here, and the
/// operating system holds them from a pause to the next resume. Main thread.
class LocalNotifications {
public:
    /// One that is pending with the same title and message is moved instead, and keeps its type.
    void Add(int type, const std::string& title, const std::string& message,
             std::chrono::milliseconds delay, bool isRepeatDaily);

    /// Notifications of a type that is off stay pending, but are not handed over.
    void Switch(int type, bool enable);

    void HandToSystem();
    void WithdrawFromSystem();

private:
    using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

    struct LocalNotifyItem {
        int type;
        std::string title;
        std::string message;
        Instant triggerTime;
        bool isRepeatDaily;
    };

    static Instant Now();
    void Purge(Instant now);

    std::vector<LocalNotifyItem> items;
    std::set<int> disabledTypes;
};
