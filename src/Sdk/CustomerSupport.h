#pragma once

#include <functional>
#include <string>

namespace Sdk {

/// The help desk that players write to.
class CustomerSupport {
public:
    virtual ~CustomerSupport() = default;

    virtual void SetOnInitialized(std::function<void()> onInitialized) = 0;
    virtual void Init(const std::string& appKey, const std::string& domain,
                      const std::string& appId) = 0;

    /// `onResult` gets the log of each check of the way to the service.
    virtual void SetOnNetworkCheckResult(std::function<void(std::string)> onResult) = 0;
    virtual void StartUnreadMessagePolling(std::function<void(int)> onCount) = 0;
};

} // namespace Sdk
