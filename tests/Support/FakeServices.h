/*
 * Replaces the native bridge and the vendor services with fakes that turn calls into text and
 * store the handlers passed to them. Calls go through Note, which appends to one list in the order
 * they were made and returns the shared object, so that a fake can store its handler in the same
 * statement. A test sets the canned answers, runs the code under test, compares TakeCalls with
 * what it expects and then calls a stored handler to play the service's reply. A few queries
 * answer from fixed or preset values and are not noted. Since the object outlives each test, its
 * answers and handlers stay until something overwrites them.
 */
#pragma once

#include "Sdk/NativeBridge.h"
#include "Sdk/Services.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

/// Takes the place of the native side and of every vendor service. It writes down each call, as in
/// "analytics.SetUserId(7)", and keeps each handler for the test to call: it answers nothing later
/// by itself.
class FakeServices {
public:
    /// Installs the fakes on first use; they stay for the rest of the process.
    static FakeServices& Get() {
        // Never deleted, so that a web view or service destroyed while the process exits can still
        // note its call.
        static FakeServices& fakes = *new FakeServices;
        return fakes;
    }

    /// The calls since the last time.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    /// By method name. Other methods give null.
    std::map<std::string, Sdk::NativeValue, std::less<>> nativeResults;
    // The bare method name, without its class. The call is noted before it throws, and each later
    // call of that method throws too, until this changes.
    std::string throwingNativeMethod;
    // What Check returns, whichever names it is asked about. Answering a request through
    // `onPermissions` does not change it.
    std::vector<Sdk::Permission> permissions;
    // Set by the test alone: calling `onSocialInitialized` leaves it as it is.
    bool socialInitialized = false;

    // This handler and those below are empty until the matching method is called, and a later call
    // replaces the earlier handler. Calling an empty std::function throws std::bad_function_call.
    std::function<void(Ref<Sdk::SignInTask>)> onAccountSignIn;
    Sdk::ChatLibrary::NativeCallback onChatMessage = nullptr;
    std::function<void()> onSupportInitialized;
    std::function<void(std::string)> onNetworkCheckResult;
    std::function<void(int)> onUnreadCount;
    std::function<void(bool)> onAuthenticated;
    Sdk::GameCenter::IdentityVerificationSignatureCallback onSignature;
    std::function<void(std::vector<Sdk::Permission>)> onPermissions;
    std::function<void(Sdk::DependencyStatus)> onDependencies;
    std::function<void(Sdk::PushMessage)> onPushMessage;
    std::function<void(std::string)> onPushToken;
    std::function<void(Sdk::PushPermissionResult)> onPushPermission;
    std::function<void()> onSocialInitialized;
    std::function<void(bool)> onSocialHide;
    std::function<void(Ref<Sdk::SignInResult>)> onSocialLogIn;

    /// The one created last.
    Sdk::WebView* webView = nullptr;

private:
    using Text = const std::string&;
    using Parameters = const Sdk::EventParameters&;

    // Notes a call as its name and arguments: `Note("analytics.SetUserProperty", "level", "7")`
    // adds "analytics.SetUserProperty(level, 7)". Without arguments the parentheses stay, as in
    // "push.Unsubscribe()".
    template <typename... Arguments>
    static FakeServices& Note(std::string_view name, const Arguments&... arguments) {
        // Each argument becomes text first, because the join needs elements of one type. Strings
        // get no quotes here, so a single argument "a, b" reads like two.
        const std::vector<std::string> texts{fmt::format("{}", arguments)...};
        Get().calls.push_back(fmt::format("{}({})", name, fmt::join(texts, ", ")));
        return Get();
    }

    struct NativeBridge : Sdk::NativeBridge {
        // Noted as though "activity" were the class, as in "activity.finish()".
        Sdk::NativeValue CallActivity(std::string_view method,
                                      const Sdk::NativeArguments& arguments) override {
            return CallStatic("activity", method, arguments);
        }

        // Notes the call under the last part of the class name: "com.example.Device" with
        // "getModel" gives "Device.getModel()". Results and the throwing method are looked up by
        // method name alone, so classes that share a method name share its answer.
        Sdk::NativeValue CallStatic(std::string_view javaClass, std::string_view method,
                                    const Sdk::NativeArguments& arguments) override {
            std::vector<std::string> texts;
            for (const Sdk::NativeValue& argument : arguments) {
                // The type held by the variant picks the Describe overload.
                texts.push_back(std::visit([](const auto& v) { return Describe(v); }, argument));
            }
            // Without a dot, `rfind` gives npos, and adding 1 wraps it to 0, so the whole name is
            // kept.
            const auto simpleName = javaClass.substr(javaClass.rfind('.') + 1);
            // The number of arguments is known only at run time, so they are joined here and
            // passed to Note as one text.
            auto& fakes = Note(fmt::format("{}.{}", simpleName, method),
                               fmt::format("{}", fmt::join(texts, ", ")));
            if (method == fakes.throwingNativeMethod) {
                throw std::runtime_error("native failure");
            }
            // A method with no result set gets a default value inserted and returned. The key has
            // to be a std::string because `operator[]` does not take a string_view here.
            return fakes.nativeResults[std::string(method)];
        }

        static std::string Describe(std::monostate) { return "null"; }
        static std::string Describe(Sdk::CurrentActivity) { return "activity"; }
        // Takes the remaining types; for the two above, the plain overloads win over this
        // template.
        static std::string Describe(const auto& value) { return fmt::format("{}", value); }
    };

    struct AccountSignIn : Sdk::AccountSignIn {
        void SignIn(std::function<void(Ref<Sdk::SignInTask>)> done) override {
            // The configuration is read at the time of the call, so the note shows what the caller
            // had set by then, in the order client id, game sign-in, ID token, email.
            Note("accountSignIn.SignIn", configuration.webClientId, configuration.useGameSignIn,
                 configuration.requestIdToken, configuration.requestEmail)
                .onAccountSignIn = done;
        }
    };

    struct Analytics : Sdk::Analytics {
        void EnableCollection() override { Note("analytics.EnableCollection"); }
        void SetUserId(Text id) override { Note("analytics.SetUserId", id); }
        void SetUserProperty(Text name, Text value) override {
            Note("analytics.SetUserProperty", name, value);
        }
        void LogEvent(Text name, Parameters parameters) override {
            Note("analytics.LogEvent", name, parameters);
        }
    };

    struct Attribution : Sdk::Attribution {
        void Init(Text key, Text package, Text receiver) override {
            Note("attribution.Init", key, package, receiver);
        }
        void Start() override { Note("attribution.Start"); }
        void SendEvent(Text name, Parameters parameters) override {
            Note("attribution.SendEvent", name, parameters);
        }
    };

    struct ChatLibrary : Sdk::ChatLibrary {
        // `json` must not be null, since fmt throws on a null C string.
        void NativeMessage(std::int32_t type, const char* json) override {
            Note("chat.NativeMessage", type, json);
        }
        void NativeSetCallback(NativeCallback callback) override {
            Note("chat.NativeSetCallback").onChatMessage = callback;
        }
    };

    struct CrashReporting : Sdk::CrashReporting {
        void SetDebugMode(bool enabled) override { Note("crashReporting.SetDebugMode", enabled); }
        void Init(Text appId) override { Note("crashReporting.Init", appId); }
        void EnableExceptionHandler() override { Note("crashReporting.EnableExceptionHandler"); }
        void SetUserId(Text id) override { Note("crashReporting.SetUserId", id); }
    };

    struct CustomerSupport : Sdk::CustomerSupport {
        // Init does not call this handler. The test reports the end of initialization by calling
        // `onSupportInitialized`.
        void SetOnInitialized(std::function<void()> handler) override {
            Note("customerSupport.SetOnInitialized").onSupportInitialized = handler;
        }
        void Init(Text appKey, Text domain, Text appId) override {
            Note("customerSupport.Init", appKey, domain, appId);
        }
        void SetOnNetworkCheckResult(std::function<void(std::string)> handler) override {
            Note("customerSupport.SetOnNetworkCheckResult").onNetworkCheckResult = handler;
        }
        void StartUnreadMessagePolling(std::function<void(int)> handler) override {
            Note("customerSupport.StartUnreadMessagePolling").onUnreadCount = handler;
        }
    };

    struct GameCenter : Sdk::GameCenter {
        void Authenticate(std::function<void(bool)> done,
                          IdentityVerificationSignatureCallback onSignature) override {
            Note("gameCenter.Authenticate").onAuthenticated = done;
            // The chained assignment above can fill only one field, so the second handler is
            // stored through Get. Push messaging and social do the same.
            Get().onSignature = onSignature;
        }
        // The same player before and after authentication; the query is not noted.
        Sdk::LocalPlayer GetLocalPlayer() const override { return {"player-id", "player-name"}; }
    };

    struct Permissions : Sdk::Permissions {
        // Not noted, and the names are ignored, so the test must put the permissions it needs in
        // `permissions`.
        std::vector<Sdk::Permission> Check(const std::vector<std::string>&) override {
            return FakeServices::Get().permissions;
        }
        void Request(const std::vector<std::string>& names,
                     std::function<void(std::vector<Sdk::Permission>)> done) override {
            // fmt writes a list with brackets and quotes: one name, camera, is noted as
            // `permissions.Request(["camera"])`.
            Note("permissions.Request", names).onPermissions = done;
        }
        void OpenSettings() override { Note("permissions.OpenSettings"); }
    };

    struct PushMessaging : Sdk::PushMessaging {
        void CheckAndFixDependencies(std::function<void(Sdk::DependencyStatus)> done) override {
            Note("push.CheckAndFixDependencies").onDependencies = done;
        }
        void EnableTokenRegistration() override { Note("push.EnableTokenRegistration"); }
        void Subscribe(std::function<void(Sdk::PushMessage)> onMessage,
                       std::function<void(std::string)> onToken) override {
            Note("push.Subscribe").onPushMessage = onMessage;
            Get().onPushToken = onToken;
        }
        // Leaves both stored handlers in place, so a test can still deliver a message or token
        // afterwards.
        void Unsubscribe() override { Note("push.Unsubscribe"); }
        void RequestPermission(std::function<void(Sdk::PushPermissionResult)> done) override {
            Note("push.RequestPermission").onPushPermission = done;
        }
    };

    struct Social : Sdk::Social {
        void Init(std::function<void()> done, std::function<void(bool)> onHide) override {
            Note("social.Init").onSocialInitialized = done;
            Get().onSocialHide = onHide;
        }
        // Not noted, so code may ask as often as it likes without changing the list of calls.
        bool IsInitialized() const override { return Get().socialInitialized; }
        void ActivateApp() override { Note("social.ActivateApp"); }
        void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                      std::function<void(Ref<Sdk::SignInResult>)> done) override {
            Note("social.LogInWithReadPermissions", permissions).onSocialLogIn = done;
        }
        void LogAppEvent(Text name, std::optional<float> sum, Parameters parameters) override {
            // The sum always takes the second place: 1.5 is noted as "1.5" and a missing one as
            // "none", so the parameters stay third.
            Note("social.LogAppEvent", name, sum ? fmt::to_string(*sum) : "none", parameters);
        }
    };

    struct WebView : Sdk::WebView {
        // Shows when the owner lets go of the view. The `webView` pointer in the fakes is not
        // reset, so it must not be used after this.
        ~WebView() override { Note("webView.Destroy"); }
        void Load(Text url) override { Note("webView.Load", url); }
        void AddUrlScheme(Text scheme) override { Note("webView.AddUrlScheme", scheme); }
        void Show(float seconds) override { Note("webView.Show", seconds); }
        void Hide() override { Note("webView.Hide"); }
    };

    struct WebViews : Sdk::WebViews {
        // The caller owns the view, while the fakes keep a plain pointer to the latest one. The
        // options are noted in the order toolbar on top, wide view port, zoom, overview mode.
        std::unique_ptr<Sdk::WebView> Create(const Sdk::WebViewOptions& options) override {
            auto view = std::make_unique<WebView>();
            Note("webViews.Create", options.toolbarOnTop, options.wideViewPort, options.zoom,
                 options.overviewMode)
                .webView = view.get();
            return view;
        }
    };

    // Runs while the static in Get is still being initialized, so the constructors of the fakes
    // must not call Note or Get. The assignment replaces the whole set of services at once.
    FakeServices() {
        Sdk::NativeBridge::Install(std::make_unique<NativeBridge>());
        Sdk::Services::Get() = {
            .accountSignIn = std::make_shared<AccountSignIn>(),
            .analytics = std::make_shared<Analytics>(),
            .attribution = std::make_shared<Attribution>(),
            .chat = std::make_shared<ChatLibrary>(),
            .crashReporting = std::make_shared<CrashReporting>(),
            .customerSupport = std::make_shared<CustomerSupport>(),
            .gameCenter = std::make_shared<GameCenter>(),
            .permissions = std::make_shared<Permissions>(),
            .pushMessaging = std::make_shared<PushMessaging>(),
            .social = std::make_shared<Social>(),
            .webViews = std::make_shared<WebViews>(),
        };
    }

    // Only TakeCalls empties this. Calls that one test leaves behind appear in the next test's
    // first take, unless that test discards them at its start.
    std::vector<std::string> calls;
};
