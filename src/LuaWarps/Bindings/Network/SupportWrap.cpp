#include "Core.Runtime/Platform/OnMainThread.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"
#include "Sdk/Services.h"

namespace {

using OnInitialized = Callback<void(), "Support.Definitions.OnInitialized">;
using OnNetworkCheckResult =
    Callback<void(std::string), "Support.Definitions.OnNetworkCheckResult">;
using OnMessageCountArrived = Callback<void(int), "Support.Definitions.OnMessageCountArrived">;

Sdk::CustomerSupport& GetSupport() {
    return *Sdk::Services::Get().customerSupport;
}

} // namespace

void SupportWrap::Register(Module& module) {
    module.Library("Client")
        .Function("Init", Params("appKey", "domain", "appId"),
                  [](const std::string& appKey, const std::string& domain,
                     const std::string& appId) { GetSupport().Init(appKey, domain, appId); })
        .Function("SetOnInitialized", Params("handler"),
                  [](const OnInitialized& handler) {
                      GetSupport().SetOnInitialized(OnMainThread(handler));
                  })
        .Function("SetOnNetworkCheckResult", Params("handler"),
                  [](const OnNetworkCheckResult& handler) {
                      GetSupport().SetOnNetworkCheckResult(OnMainThread(handler));
                  })
        .Function("StartUnreadMessagePolling", Params("handler"),
                  [](const OnMessageCountArrived& handler) {
                      GetSupport().StartUnreadMessagePolling(OnMainThread(handler));
                  });
}
