#pragma once

#include "Sdk/AccountSignIn.h"
#include "Sdk/Analytics.h"
#include "Sdk/Attribution.h"
#include "Sdk/ChatLibrary.h"
#include "Sdk/CrashReporting.h"
#include "Sdk/CustomerSupport.h"
#include "Sdk/GameCenter.h"
#include "Sdk/Permissions.h"
#include "Sdk/PushMessaging.h"
#include "Sdk/Social.h"
#include "Sdk/WebView.h"

#include <memory>

namespace Sdk {

/// The vendors' services. Each starts out as the desktop's stand-in; a
/// port puts its own in place before the application starts.
///
/// Call them on the main thread. They answer on any thread, possibly inside the call, so pass an
/// answer through `OnMainThread` before it touches the scene or a script.
struct Services {
    static Services& Get();

    std::shared_ptr<AccountSignIn> accountSignIn;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<ChatLibrary> chat;
    std::shared_ptr<CrashReporting> crashReporting;
    std::shared_ptr<CustomerSupport> customerSupport;
    std::shared_ptr<GameCenter> gameCenter;
    std::shared_ptr<Permissions> permissions;
    std::shared_ptr<PushMessaging> pushMessaging;
    std::shared_ptr<Social> social;
    std::shared_ptr<WebViews> webViews;
};

} // namespace Sdk
