/*
 * Sets up crash reports and ties them to a user through whichever implementation the Services
 * table holds.
 */
#pragma once

#include <string>

namespace Sdk {

class CrashReporting {
public:
    virtual ~CrashReporting() = default;

    virtual void SetDebugMode(bool enabled) = 0;
    virtual void Init(const std::string& appId) = 0;
    virtual void EnableExceptionHandler() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

} // namespace Sdk
