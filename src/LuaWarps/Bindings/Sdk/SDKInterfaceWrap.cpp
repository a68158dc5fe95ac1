#include "Core.Runtime/Platform/SDKInterface.h"
#include "LuaWarps/Bindings/Sdk/SdkWraps.h"

void SDKInterfaceWrap::Register(Module& module) {
    module.Class<SDKInterface>("SDKInterface")
        .Function<&SDKInterface::Init>("Init")
        .Function<&SDKInterface::GetInstance>("GetInstance")
        .Function<&SDKInterface::Running>("Running")
        .Function<&SDKInterface::SDKCall>("SDKCall", Params("funcName", "json"))
        .Function<&SDKInterface::SDKCall_Bool>("SDKCall_Bool", Params("funcName", "json"))
        .Function<&SDKInterface::SDKCall_Float>("SDKCall_Float", Params("funcName", "json"))
        .Function<&SDKInterface::SDKCall_Int>("SDKCall_Int", Params("funcName", "json"))
        .Function<&SDKInterface::SDKCall_String>("SDKCall_String", Params("funcName", "json"))
        .Function<&SDKInterface::Login>("Login", Params("jsonStr"))
        .Function<&SDKInterface::Logout>("Logout", Params("jsonStr"))
        .Function<&SDKInterface::SwitchAccount>("SwitchAccount", Params("jsonStr"))
        .Function<&SDKInterface::IsInitSuccess>("IsInitSuccess")
        .Function<&SDKInterface::InitIAP>("InitIAP", Params("jsonStr"))
        .Function<&SDKInterface::BuyProduct>("BuyProduct", Params("jsonStr"))
        .Function<&SDKInterface::GetProductsInfo>("GetProductsInfo", Params("jsonStr"))
        .Function<&SDKInterface::GetPurchasesResult>("GetPurchasesResult", Params("jsonStr"))
        .Function<&SDKInterface::SendGameEvent>("SendGameEvent", Params("jsonStr"))
        .Function<&SDKInterface::GetSDKInfo>("GetSDKInfo", Params("jsonStr"))
        .Function<&SDKInterface::GetIMEI>("GetIMEI", Params("jsonStr"))
        .Function<&SDKInterface::GetApplicationMation>("GetApplicationMation",
                                                       Params("funcName", "json"), Defaults("{}"))
        .Function<&SDKInterface::GetPermission>("GetPermission", Params("permission"))
        .Function<&SDKInterface::GetDiskFreeSpace>("GetDiskFreeSpace", Params("path"))
        .Function<&SDKInterface::GetObbPath>("GetObbPath")
        .Variable<&SDKInterface::packageName>("packageName");
}
