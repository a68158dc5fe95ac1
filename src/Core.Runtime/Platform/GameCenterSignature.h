#pragma once

#include <optional>
#include <string>

/// What a game server needs to check a player's identity with the platform.
struct GameCenterSignature {
    std::string id;
    std::string playerName;
    std::string publicKeyUrl;
    std::string signature;
    std::string salt;

    /// In decimal: a script's numbers cannot hold 64 bits.
    std::string timestamp;
    std::optional<std::string> error;
};
