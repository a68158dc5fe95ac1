#pragma once

#include "Engine/Base/EnumInfo.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Sdk {

/// Whether the system services that push messaging and analytics need are on the device.
enum class DependencyStatus { Available, Disabled, Missing, Outdated, NoSuchService };
ENUM_NAMES(DependencyStatus, Available, Disabled, Missing, Outdated, NoSuchService);

struct PushNotification {
    struct AndroidParameters {
        std::string icon;
        std::string channelId;
    };

    std::string title;
    std::string body;
    std::optional<AndroidParameters> android;
};

struct PushMessage {
    std::optional<PushNotification> notification;
    std::string from;
    std::string link;
    std::map<std::string, std::string> data;
};

struct PushError {
    std::string text;
    std::optional<int> code; ///< Set when the error is the service's own.
};

struct PushPermissionResult {
    enum class Outcome { Completed, Canceled, Faulted };

    Outcome outcome = Outcome::Faulted;
    std::vector<PushError> errors;
};

/// Messages from the game's servers by way of the phone's push service.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void EnableTokenRegistration() = 0;
    virtual void Subscribe(std::function<void(PushMessage)> onMessage,
                           std::function<void(std::string)> onToken) = 0;
    virtual void Unsubscribe() = 0;
    virtual void RequestPermission(std::function<void(PushPermissionResult)> done) = 0;
};

} // namespace Sdk
