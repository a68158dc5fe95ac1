#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Sdk {

enum class Permission { Denied, Granted, ShouldAsk };

/// Android's run-time permissions. Answers come in the order of the names asked for.
class Permissions {
public:
    virtual ~Permissions() = default;

    virtual std::vector<Permission> Check(const std::vector<std::string>& names) = 0;
    virtual void Request(const std::vector<std::string>& names,
                         std::function<void(std::vector<Permission>)> done) = 0;
    virtual void OpenSettings() = 0;
};

} // namespace Sdk
