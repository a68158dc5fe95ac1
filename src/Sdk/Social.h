#pragma once

#include "Engine/Base/Ref.h"
#include "Sdk/EventParameters.h"

#include <functional>
#include <optional>
#include <vector>

namespace Sdk {

/// How a request to the social network ended.
struct SocialResult : RefCounted {
    bool cancelled = false;
    std::string error; ///< Empty unless it failed.
    std::string rawResult;
};

struct SignInResult : SocialResult {
    std::string accessToken;
};

struct AppRequestResult : SocialResult {};
struct ShareResult : SocialResult {};
struct GraphResult : SocialResult {};
struct AppLinkResult : SocialResult {};

/// A social network: its accounts and its app events.
class Social {
public:
    virtual ~Social() = default;

    /// `done` runs whether or not it worked. `onHide`, which may be empty, is told whether the game
    /// is shown whenever a dialog of the network covers or uncovers it.
    virtual void Init(std::function<void()> done, std::function<void(bool)> onHide) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(Ref<SignInResult>)> done) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;
};

} // namespace Sdk
