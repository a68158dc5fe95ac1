#include "Core.Runtime/Platform/SDKInterface.h"
#include "LuaWarps/Bindings/Sdk/SdkWraps.h"

void SDKInterfaceWrap::Register(Module& module) {
    module.Class<SDKInterface>("SDKInterface")
        .Function<&SDKInterface::Init>("Init")
        .Function<&SDKInterface::GetInstance>("GetInstance")
        .Function<&SDKInterface::Running>("Running")
        .Function<&SDKInterface::SDKCall>("SDKCall")
        .Function<&SDKInterface::SDKCall_Bool>("SDKCall_Bool")
        .Function<&SDKInterface::SDKCall_Float>("SDKCall_Float")
        .Function<&SDKInterface::SDKCall_Int>("SDKCall_Int")
        .Function<&SDKInterface::SDKCall_String>("SDKCall_String")
        .Function<&SDKInterface::Login>("Login")
        .Function<&SDKInterface::Logout>("Logout")
        .Function<&SDKInterface::SwitchAccount>("SwitchAccount")
        .Function<&SDKInterface::IsInitSuccess>("IsInitSuccess")
        .Function<&SDKInterface::InitIAP>("InitIAP")
        .Function<&SDKInterface::BuyProduct>("BuyProduct")
        .Function<&SDKInterface::GetProductsInfo>("GetProductsInfo")
        .Function<&SDKInterface::GetPurchasesResult>("GetPurchasesResult")
        .Function<&SDKInterface::SendGameEvent>("SendGameEvent")
        .Function<&SDKInterface::GetSDKInfo>("GetSDKInfo")
        .Function<&SDKInterface::GetIMEI>("GetIMEI")
        .Function<&SDKInterface::GetApplicationMation>("GetApplicationMation", Defaults("{}"))
        .Function<&SDKInterface::GetPermission>("GetPermission")
        .Function<&SDKInterface::GetDiskFreeSpace>("GetDiskFreeSpace")
        .Function<&SDKInterface::GetObbPath>("GetObbPath")
        .Variable<&SDKInterface::packageName>("packageName");
}
