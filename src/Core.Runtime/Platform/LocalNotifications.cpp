#include "Core.Runtime/Platform/LocalNotifications.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Variant.h"
#include "Sdk/PluginClasses.h"

#include <algorithm>

void LocalNotifications::Add(int type, const std::string& title, const std::string& message,
                             std::chrono::milliseconds delay, bool isRepeatDaily) {
    const Instant now = Now();
    const auto same = std::ranges::find_if(items, [&](const LocalNotifyItem& item) {
        return item.title == title && item.message == message;
    });
    if (same == items.end()) {
        items.push_back({type, title, message, now + delay, isRepeatDaily});
    } else {
        same->triggerTime = now + delay;
        same->isRepeatDaily = isRepeatDaily;
    }
    Purge(now);
}

void LocalNotifications::Switch(int type, bool enable) {
    if (enable) {
        disabledTypes.erase(type);
    } else {
        disabledTypes.insert(type);
    }
}

void LocalNotifications::HandToSystem() {
    const Instant now = Now();
    for (const LocalNotifyItem& item : items) {
        const std::int64_t delayMs = (item.triggerTime - now).count();
        if (delayMs > 0 && !disabledTypes.contains(item.type)) {
            Log::Message("[_AddLocalNotification]({},{},{},{})", item.title, item.message, delayMs,
                         Variant(item.isRepeatDaily).ToString());
            Sdk::devicePlugin.Call("AddLocalNotification",
                                   {item.title, item.message, delayMs, item.isRepeatDaily});
        }
    }
    Purge(now);
}

void LocalNotifications::WithdrawFromSystem() {
    Sdk::devicePlugin.Call("ClearLocalNotifications");
}

LocalNotifications::Instant LocalNotifications::Now() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void LocalNotifications::Purge(Instant now) {
    std::erase_if(items, [&](const LocalNotifyItem& item) { return item.triggerTime < now; });
}
