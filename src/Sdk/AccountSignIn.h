#pragma once

#include "Engine/Base/Ref.h"

#include <functional>
#include <string>

namespace Sdk {

struct SignInConfiguration {
    std::string webClientId;
    bool useGameSignIn = false;
    bool requestIdToken = false;
    bool requestEmail = false;
};

/// A sign-in that has ended: cancelled, faulted, or else with the user who signed in.
struct SignInTask : RefCounted {
    bool isCanceled = false;
    bool isFaulted = false;
    std::string error;
    std::string userId;
    std::string email;
    std::string idToken;
};

/// Signs the player in with the account that the phone belongs to.
class AccountSignIn {
public:
    virtual ~AccountSignIn() = default;

    virtual void SignIn(std::function<void(Ref<SignInTask>)> done) = 0;

    /// What the next sign-in asks for.
    SignInConfiguration configuration;
};

} // namespace Sdk
