#pragma once

#include "Sdk/EventParameters.h"

namespace Sdk {

/// Tells which advertisement brought a player, and what the player did afterwards.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// `receiver` names the scene object to which the service sends its messages.
    virtual void Init(const std::string& developerKey, const std::string& packageId,
                      const std::string& receiver) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const EventParameters& parameters) = 0;
};

} // namespace Sdk
