#pragma once

#include "Sdk/EventParameters.h"

namespace Sdk {

/// Usage statistics. Usable once PushMessaging has found the dependencies that they share.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void EnableCollection() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

} // namespace Sdk
