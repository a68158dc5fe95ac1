#include "Core.Runtime/Platform/Device.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"

void DeviceWrap::Register(Module& module) {
    module.Class<Device>("Device")
        .Function<&Device::AddLocalNotification>(
            "AddLocalNotification", Params("type", "title", "message", "delayMs", "isRepeatDaily"),
            Defaults(false))
        .Function<&Device::SwitchLocalNotification>("SwitchLocalNotification",
                                                    Params("type", "enable"))
        .Function<&Device::CopyToPastBoard>("CopyToPastBoard", Params("txt"))
        .Function<&Device::GetSDCardSelfPath>("GetSDCardSelfPath")
        .Function<&Device::GetPushToken>("GetPushToken")
        .Function<&Device::OnRecvPushToken>("OnRecvPushToken", Params("token"))
        .Function<&Device::OnRequireFCMPermission>("OnRequireFCMPermission",
                                                   Params("complete", "msg"))
        .Function<&Device::OnCheckFCMDependResult>("OnCheckFCMDependResult", Params("available"))
        .Function<&Device::GetDeviceModel>("GetDeviceModel")
        .Function<&Device::GetDevicePlatform>("GetDevicePlatform")
        .Function<&Device::GetAndroidID>("GetAndroidID")
        .Function<&Device::GetGAID>("GetGAID")
        .Function<&Device::GetIMEI>("GetIMEI")
        .Function<&Device::GetNetworkOperatorName>("GetNetworkOperatorName")
        .Function<&Device::GetNetworkStatus>("GetNetworkStatus")
        .Function<&Device::GetUDID>("GetUDID")
        .Function<&Device::GetMacAddress>("GetMacAddress")
        .Function<&Device::GetIDFA>("GetIDFA")
        .Function<&Device::GetOpenUDID>("GetOpenUDID")
        .Function<&Device::Is64bit>("Is64bit")
        .Function<&Device::CheckFCMDependAsync>("CheckFCMDependAsync", Params("cb"))
        .Function<&Device::RequireFCMPermissionAsync>("RequireFCMPermissionAsync", Params("cb"))
        .Function<&Device::OpenWebView>("OpenWebView", Params("url"))
        .Function<&Device::GetModel>("GetModel")
        .Function<&Device::GetPlatform>("GetPlatform")
        .Function<&Device::GetIPAddress>("GetIPAddress")
        .Function<&Device::GetIP>("GetIP")
        .Function<&Device::BindGoogleAccount>(
            "BindGoogleAccount", Params("clientId", "successCallback", "failedCallback"))
        .Function<&Device::BindFBAccount>("BindFBAccount",
                                          Params("successCallback", "failedCallback"))
        .Constructor<>();
}
