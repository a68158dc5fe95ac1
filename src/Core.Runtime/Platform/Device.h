#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Routine.h"

#include <string>

/// The phone's services as the scripts see them. What happens later reaches them through their
/// callbacks or through DeviceModel.OnDeviceEvent. All of it is static, and on the main thread;
/// PrivateToolsCom drives the life cycle.
class Device final : public RefCounted {
public:
    using TextCallback = Callback<void(std::string)>;

    static void Init();
    static void Shutdown();
    static void OnApplicationPause(bool paused);

    /// See LocalNotifications.
    static void AddLocalNotification(int type, const std::string& title, const std::string& message,
                                     int delayMs, bool isRepeatDaily = false);
    static void SwitchLocalNotification(int type, bool enable);

    /// Sets up push messaging and analytics if the device has what they need. Once push messaging
    /// is set up it does nothing, and does not call back.
    static void CheckFCMDependAsync(const Callback<void(bool)>& cb);
    static void RequireFCMPermissionAsync(const Callback<void(bool, std::string)>& cb);
    static std::string GetPushToken();
    static void OnRecvPushToken(const std::string& token);
    static void OnRequireFCMPermission(bool complete, const std::string& msg);
    static void OnCheckFCMDependResult(bool available);

    static void CopyToPastBoard(const std::string& txt);

    /// The application's directory on external storage, with a trailing separator.
    static std::string GetSDCardSelfPath();
    static std::string GetAndroidID();
    static std::string GetGAID();
    static std::string GetIMEI();
    static std::string GetNetworkOperatorName();
    static std::string GetNetworkStatus();
    static std::string GetUDID();
    static std::string GetMacAddress();
    static std::string GetOpenUDID();
    static std::string GetModel();
    static std::string GetDeviceModel();
    static std::string GetDevicePlatform();
    static std::string GetPlatform() { return "android"; }
    static std::string GetIDFA() { return {}; }
    static bool Is64bit() { return sizeof(void*) == 8; }

    /// Replaces the view that is open.
    static void OpenWebView(const std::string& url);

    /// Asks the service that the setting "network.publicIpUrl" names, if it names one, for the
    /// device's public address. `GetIP` has the last answer, or the empty text.
    static Routine GetIPAddress();
    static std::string GetIP();

    /// Exactly one callback runs: the first with the account's token, or the second with
    /// "Canceled" or "Faulted".
    static void BindGoogleAccount(const std::string& clientId, const TextCallback& successCallback,
                                  const TextCallback& failedCallback);
    static void BindFBAccount(const TextCallback& successCallback,
                              const TextCallback& failedCallback);
};
