#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Sdk {

struct LocalPlayer {
    std::string id;
    std::string name;
};

/// The platform's game-centre service.
class GameCenter {
public:
    using IdentityVerificationSignatureCallback =
        std::function<void(std::string publicKeyUrl, std::string signature, std::string salt,
                           std::uint64_t timestamp, std::optional<std::string> error)>;

    virtual ~GameCenter() = default;

    /// After a success the iPhone goes on to fetch a signature that proves who the player is.
    virtual void Authenticate(std::function<void(bool success)> done,
                              IdentityVerificationSignatureCallback onSignature) = 0;
    virtual LocalPlayer GetLocalPlayer() const = 0;
};

} // namespace Sdk
