/*
 * Builds the table of services that the application reaches through Services::Get. Calls that only
 * tell a service something have empty bodies. Most that take a completion handler run it before
 * they return, so the caller must be ready for the answer inside its own call. Handlers for later
 * events are dropped and do not run.
 */
#include "Sdk/Services.h"

// The desktop's stand-ins. No vendor's service exists here, so each drops what it is told and
// answers what it is asked with "unavailable": none reports a sign-in that did not happen.

namespace Sdk {
namespace {

constexpr const char* kUnavailable = "This service is unavailable on a desktop.";

class DesktopAccountSignIn : public AccountSignIn {
    void SignIn(std::function<void(Ref<SignInTask>)> done) override {
        // A fresh task for each call, faulted but not cancelled, so a caller can tell this from a
        // player who backed out. The user's fields stay empty.
        const auto task = MakeRef<SignInTask>();
        task->isFaulted = true;
        task->error = kUnavailable;
        done(task);
    }
};

class DesktopAnalytics : public Analytics {
    void EnableCollection() override {}
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const EventParameters&) override {}
};

class DesktopAttribution : public Attribution {
    void Init(const std::string&, const std::string&, const std::string&) override {}
    void Start() override {}
    void SendEvent(const std::string&, const EventParameters&) override {}
};

class DesktopChatLibrary : public ChatLibrary {
    void NativeMessage(std::int32_t, const char*) override {}
    // The callback is not kept, so no chat message comes back.
    void NativeSetCallback(NativeCallback) override {}
};

class DesktopCrashReporting : public CrashReporting {
    void SetDebugMode(bool) override {}
    void Init(const std::string&) override {}
    void EnableExceptionHandler() override {}
    void SetUserId(const std::string&) override {}
};

/// Never reports itself initialised.
class DesktopCustomerSupport : public CustomerSupport {
    // Work that waits for this handler does not start on a desktop.
    void SetOnInitialized(std::function<void()>) override {}
    void Init(const std::string&, const std::string&, const std::string&) override {}
    void SetOnNetworkCheckResult(std::function<void(std::string)>) override {}
    void StartUnreadMessagePolling(std::function<void(int)>) override {}
};

class DesktopGameCenter : public GameCenter {
    void Authenticate(std::function<void(bool)> done,
                      IdentityVerificationSignatureCallback) override {
        // No success means no signature follows, so the second handler is ignored.
        done(false);
    }
    // Both the id and the name are empty.
    LocalPlayer GetLocalPlayer() const override { return {}; }
};

/// A desktop guards nothing with run-time permissions.
class DesktopPermissions : public Permissions {
    std::vector<Permission> Check(const std::vector<std::string>& names) override {
        // One answer for each name, in step with the request: three names give three times
        // Granted, and no names give an empty list.
        return std::vector(names.size(), Permission::Granted);
    }
    void Request(const std::vector<std::string>& names,
                 std::function<void(std::vector<Permission>)> done) override {
        // Shares Check's answer, so asking and checking cannot disagree. No dialog is shown, and
        // `done` runs inside the call.
        done(Check(names));
    }
    void OpenSettings() override {}
};

class DesktopPushMessaging : public PushMessaging {
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        done(DependencyStatus::NoSuchService);
    }
    void EnableTokenRegistration() override {}
    void Subscribe(std::function<void(PushMessage)>, std::function<void(std::string)>) override {}
    void Unsubscribe() override {}
    void RequestPermission(std::function<void(PushPermissionResult)> done) override {
        // The inner braces make a list of one PushError with only its text set. Its code stays
        // empty because the error is not the service's own.
        done({PushPermissionResult::Outcome::Faulted, {{kUnavailable}}});
    }
};

class DesktopSocial : public Social {
    // Keeps the promise that `done` runs whether or not it worked. Since IsInitialized stays
    // false, a caller has to ask it and not take the call of `done` for success.
    void Init(std::function<void()> done, std::function<void(bool)>) override { done(); }
    bool IsInitialized() const override { return false; }
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>&,
                                  std::function<void(Ref<SignInResult>)> done) override {
        const auto result = MakeRef<SignInResult>();
        // The error text alone marks the failure: `cancelled` stays false and the access token is
        // empty.
        result->error = kUnavailable;
        done(result);
    }
    void LogAppEvent(const std::string&, std::optional<float>, const EventParameters&) override {}
};

class DesktopWebViews : public WebViews {
    // Callers must test for null before they set handlers or load a page.
    std::unique_ptr<WebView> Create(const WebViewOptions&) override { return nullptr; }
};

} // namespace

Services& Services::Get() {
    // Built on the first call, which the language makes safe across threads, and kept until the
    // process exits. Get returns a reference that can be written to, so a port replaces single
    // members and leaves the others as they are. The initialisers must follow the order in which
    // the struct declares its members.
    static Services services{
        .accountSignIn = std::make_shared<DesktopAccountSignIn>(),
        .analytics = std::make_shared<DesktopAnalytics>(),
        .attribution = std::make_shared<DesktopAttribution>(),
        .chat = std::make_shared<DesktopChatLibrary>(),
        .crashReporting = std::make_shared<DesktopCrashReporting>(),
        .customerSupport = std::make_shared<DesktopCustomerSupport>(),
        .gameCenter = std::make_shared<DesktopGameCenter>(),
        .permissions = std::make_shared<DesktopPermissions>(),
        .pushMessaging = std::make_shared<DesktopPushMessaging>(),
        .social = std::make_shared<DesktopSocial>(),
        .webViews = std::make_shared<DesktopWebViews>(),
    };
    return services;
}

} // namespace Sdk
