/*
 * Gives scripts access to device functions: push messaging, notifications, plugin queries, a web
 * view, the public address and account sign-in. Answers from the push and sign-in services come
 * back through OnMainThread and go on to a callback or to RaiseEvent, the common path into Lua.
 * Init starts the dependency check, which leads to push setup and the permission request. One
 * DeviceState keeps what must outlast a call, such as the token and the address that GetPushToken
 * and GetIP read.
 */
#include "Core.Runtime/Platform/Device.h"

#include "Core.Runtime/Frame/CoreHelper.h"
#include "Core.Runtime/Frame/GameClient.h"
#include "Core.Runtime/Platform/DataReportUtils.h"
#include "Core.Runtime/Platform/FacebookHelper.h"
#include "Core.Runtime/Platform/LocalNotifications.h"
#include "Core.Runtime/Platform/OnMainThread.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Strings.h"
#include "Engine/Os/Platform.h"
#include "Engine/Os/ProjectSettings.h"
#include "Engine/Scene/Component.h"
#include "Engine/Web/WebRequest.h"
#include "Sdk/PluginClasses.h"
#include "Sdk/Services.h"

namespace {

constexpr int ANDROID_LOLLIPOP = 21;
constexpr int kUnknownBuildVersion = -1;
constexpr float kWebViewShowSeconds = 0.4f;
constexpr const char* kPermissionRequest = "RequestPermissionAsync";

struct DeviceState {
    LocalNotifications notifications;
    bool isPushSetUp = false;
    std::string pushToken;
    std::unique_ptr<Sdk::WebView> webView;
    std::string ipAddress;
};

DeviceState& State() {
    return Immortal<DeviceState>();
}

template <class... Arguments>
void RaiseEvent(const char* name, const Arguments&... arguments) {
    CoreHelper::CallLuaFunction("DeviceModel.OnDeviceEvent", name, arguments...);
}

// The method name travels as text, so a misspelled one is not caught by the compiler.
std::string AskPlugin(std::string_view method) {
    return Sdk::ValueAs<std::string>(Sdk::devicePlugin.Call(method));
}

void LogPushMessage(const Sdk::PushMessage& message) {
    Log::Message("Received a new message");
    if (const auto& notification = message.notification) {
        Log::Message("title: {}", notification->title);
        Log::Message("body: {}", notification->body);
        if (notification->android) {
            Log::Message("icon: {}", notification->android->icon);
            Log::Message("android channel_id: {}", notification->android->channelId);
        }
    }
    if (!message.from.empty()) {
        Log::Message("from: {}", message.from);
    }
    if (!message.link.empty()) {
        Log::Message("link: {}", message.link);
    }
    if (!message.data.empty()) {
        Log::Message("data:");
    }
    for (const auto& [key, value] : message.data) {
        Log::Message("  {}: {}", key, value);
    }
}

void LogPermissionResult(const Sdk::PushPermissionResult& result) {
    using enum Sdk::PushPermissionResult::Outcome;
    switch (result.outcome) {
    case Completed: Log::Message("{} completed", kPermissionRequest); break;
    case Canceled: Log::Error("{} canceled.", kPermissionRequest); break;
    case Faulted: Log::Error("{} encounted an error.", kPermissionRequest); break;
    }
    // Errors are logged after any outcome, even a completed one. A code of 5 with the text
    // "denied" reads "Error.5: denied"; without a code only the text appears.
    for (const Sdk::PushError& error : result.errors) {
        Log::Error("{}{}", error.code ? fmt::format("Error.{}: ", *error.code) : "", error.text);
    }
}

void SetUpPush() {
    Sdk::PushMessaging& push = *Sdk::Services::Get().pushMessaging;
    push.EnableTokenRegistration();
    // The token handler is wrapped because it writes the shared state and calls Lua;
    // LogPushMessage does neither and is passed bare.
    push.Subscribe(&LogPushMessage, OnMainThread([](const std::string& token) {
        Log::Message("Received Registration Token");
        Device::OnRecvPushToken(token);
    }));
    Log::Message("Firebase Messaging Initialized");
    Device::RequireFCMPermissionAsync(&Device::OnRequireFCMPermission);
    // Set last, so if a step above throws, a later check can try the setup again.
    State().isPushSetUp = true;
}

void OnPushDependencies(Sdk::DependencyStatus status, const Callback<void(bool)>& cb) {
    const bool available = status == Sdk::DependencyStatus::Available;
    if (!available) {
        DataReportUtils::LogMissingDependencies(status);
    } else if (!State().isPushSetUp) { // Two checks may have been under way.
        SetUpPush();
    }
    // Also reached when another check has already done the setup, so that this caller still gets
    // its answer.
    cb(available);
}

} // namespace

void Device::Init() {
    CheckFCMDependAsync(&OnCheckFCMDependResult);
    // Needs an existing GameClient, whose host runs the routine.
    GameClient::Get()->GetHost().StartRoutine(GetIPAddress());
}

void Device::Shutdown() {
    // Reads and clears the flag in one step: a second Shutdown does nothing, and a later check may
    // set push up again.
    if (std::exchange(State().isPushSetUp, false)) {
        Sdk::Services::Get().pushMessaging->Unsubscribe();
    }
}

void Device::OnApplicationPause(bool paused) {
    if (paused) {
        // Comes before the hand-over, so notifications that a script adds in its pause handler can
        // still go along.
        Log::Guard([] { RaiseEvent("OnDevicePause"); });
        State().notifications.HandToSystem();
    } else {
        State().notifications.WithdrawFromSystem();
    }
}

void Device::AddLocalNotification(int type, const std::string& title, const std::string& message,
                                  int delayMs, bool isRepeatDaily) {
    State().notifications.Add(type, title, message, std::chrono::milliseconds(delayMs),
                              isRepeatDaily);
}

void Device::SwitchLocalNotification(int type, bool enable) {
    State().notifications.Switch(type, enable);
}

void Device::CheckFCMDependAsync(const Callback<void(bool)>& cb) {
    if (State().isPushSetUp) {
        return;
    }
    Sdk::Services::Get().pushMessaging->CheckAndFixDependencies(
        OnMainThread([cb](Sdk::DependencyStatus status) {
            // Push goes first because it logs what is missing; the analytics step after it returns
            // silently on a bad status.
            Log::Guard([&] { OnPushDependencies(status, cb); });
            DataReportUtils::OnCheckFirebaseAnalyticsDependend(status);
        }));
}

void Device::RequireFCMPermissionAsync(const Callback<void(bool, std::string)>& cb) {
    Sdk::Services::Get().pushMessaging->RequestPermission(
        OnMainThread([cb](const Sdk::PushPermissionResult& result) {
            LogPermissionResult(result);
            // True means that the request ran to its end; errors listed in a completed result do
            // not change it.
            cb(result.outcome == Sdk::PushPermissionResult::Outcome::Completed, kPermissionRequest);
        }));
}

std::string Device::GetPushToken() {
    return State().pushToken;
}

void Device::OnRecvPushToken(const std::string& token) {
    // Stored before the event, so a script that calls GetPushToken while handling it gets the new
    // token.
    State().pushToken = token;
    RaiseEvent("OnRecvPushToken", token);
}

void Device::OnRequireFCMPermission(bool complete, const std::string& msg) {
    RaiseEvent("OnRequireFCMPermission", complete, msg);
}

void Device::OnCheckFCMDependResult(bool available) {
    RaiseEvent("OnCheckFCMDependResult", available);
}

void Device::CopyToPastBoard(const std::string& txt) {
    Sdk::devicePlugin.Call("CopyToPastBoard", {txt});
}

std::string Device::GetSDCardSelfPath() {
    return AskPlugin("GetSDCardSelfPath");
}

std::string Device::GetAndroidID() {
    return AskPlugin("GetAndroidID");
}

std::string Device::GetGAID() {
    return AskPlugin("GetGAID");
}

std::string Device::GetIMEI() {
    return AskPlugin("GetIMEI");
}

std::string Device::GetNetworkOperatorName() {
    return AskPlugin("GetNetworkOperatorName");
}

std::string Device::GetNetworkStatus() {
    return AskPlugin("GetNetworkStatus");
}

std::string Device::GetUDID() {
    return AskPlugin("GetUDID");
}

std::string Device::GetMacAddress() {
    return AskPlugin("GetMacAddress");
}

std::string Device::GetOpenUDID() {
    return AskPlugin("GetOpenUDID");
}

std::string Device::GetModel() {
    return AskPlugin("getModel");
}

std::string Device::GetDeviceModel() {
    return Platform::GetDeviceName() + "_" + Platform::GetDeviceModel();
}

std::string Device::GetDevicePlatform() {
    return Platform::GetOperatingSystem();
}

void Device::OpenWebView(const std::string& url) {
    const int version = Sdk::ValueAs<int>(Sdk::devicePlugin.Call("GetBuildVersion"));
    // Version 20 returns here and 21 goes on. An unknown version, -1, is also below the limit, so
    // it is excluded first and the view is tried. The early return leaves an open view untouched.
    if (version != kUnknownBuildVersion && version < ANDROID_LOLLIPOP) {
        return;
    }
    // Destroys the old view before the new one is created; the assignment alone would keep both
    // alive for a moment.
    State().webView.reset();
    State().webView = Sdk::Services::Get().webViews->Create(
        {.toolbarOnTop = true, .wideViewPort = true, .zoom = true, .overviewMode = true});
    Sdk::WebView* const view = State().webView.get();
    if (!view) {
        Log::Warning("This device has no web view");
        return;
    }
    // The callbacks capture the plain pointer. They are stored in the very view they point to,
    // while DeviceState keeps the ownership.
    view->onShouldClose = [view] {
        view->Hide();
        return true;
    };
    view->onPageFinished = [view] {
        view->AddUrlScheme("http");
        view->AddUrlScheme("https");
    };
    // Comes after both callbacks are set, so the end of the first page load is not missed.
    view->Load(url);
    view->Show(kWebViewShowSeconds);
}

Routine Device::GetIPAddress() {
    const std::string url = ProjectSettings::GetString("network.publicIpUrl");
    if (url.empty()) {
        co_return;
    }
    const Ref<WebRequest> request = WebRequest::Get(url);
    co_await request->Send();
    // A failed request keeps the earlier address. Line feeds are removed because a plain-text
    // answer may end in one.
    if (!request->GetResponse().Failed()) {
        State().ipAddress = Strings::Replace(request->GetResponse().body, "\n", "");
    }
}

std::string Device::GetIP() {
    return State().ipAddress;
}

void Device::BindGoogleAccount(const std::string& clientId, const TextCallback& successCallback,
                               const TextCallback& failedCallback) {
    Sdk::AccountSignIn& accounts = *Sdk::Services::Get().accountSignIn;
    // Must be filled in before SignIn, which is given only the callback.
    accounts.configuration = {
        .webClientId = clientId, .requestIdToken = true, .requestEmail = true};
    // Copies both callbacks into the lambda, since the references may be gone when the answer
    // arrives. Cancellation is tested first, so a task with both flags reports "Canceled".
    accounts.SignIn(OnMainThread([=](const Ref<Sdk::SignInTask>& task) {
        if (task->isCanceled) {
            Log::Message("task.IsCanceled");
            failedCallback("Canceled");
        } else if (task->isFaulted) {
            Log::Message("task.IsFaulted");
            failedCallback("Faulted");
        } else {
            successCallback(task->idToken);
        }
    }));
}

void Device::BindFBAccount(const TextCallback& successCallback,
                           const TextCallback& failedCallback) {
    Sdk::Social& social = *Sdk::Services::Get().social;
    social.ActivateApp();
    social.LogInWithReadPermissions({"public_profile", "email"},
                                    OnMainThread([=](const Ref<Sdk::SignInResult>& result) {
                                        // A missing result counts as cancelled and ends the test
                                        // here, so the token is read only from an existing result.
                                        // Unlike the Google path, a cancelled login also reports
                                        // "Faulted".
                                        if (FacebookHelper::GetFacebookResultCancelled(result) ||
                                            FacebookHelper::GetFacebookResultError(result)) {
                                            failedCallback("Faulted");
                                        } else {
                                            successCallback(result->accessToken);
                                        }
                                    }));
}
