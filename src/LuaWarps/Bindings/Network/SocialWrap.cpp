#include "Core.Runtime/Platform/OnMainThread.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"
#include "Sdk/Services.h"

using namespace Sdk;

namespace {

Social& GetSocial() {
    return *Services::Get().social;
}

void Init(const Callback<void(), "Social.InitCallback">& done,
          const Callback<void(bool), "Social.HideCallback">& onHide) {
    GetSocial().Init(OnMainThread(done), OnMainThread(onHide));
}

void LogIn(const std::vector<std::string>& permissions,
           const Callback<void(Ref<SignInResult>), "Social.ResultCallback">& done) {
    GetSocial().LogInWithReadPermissions(permissions, OnMainThread(done));
}

} // namespace

void SocialWrap::Register(Module& module) {
    module.Library("Client")
        .Function<&Init>("Init", Params("done", "onHide"), Defaults(nullptr, nullptr))
        .Function("ActivateApp", [] { GetSocial().ActivateApp(); })
        .Function<&LogIn>("LogInWithReadPermissions", Params("permissions", "done"))
        .Property("isInitialized", [] { return GetSocial().IsInitialized(); });

    module.Class<SocialResult>("Result")
        .ReadOnly<&SocialResult::cancelled>("cancelled")
        .ReadOnly<&SocialResult::error>("error")
        .ReadOnly<&SocialResult::rawResult>("rawResult");

    module.Class<SignInResult, SocialResult>("SignInResult")
        .ReadOnly<&SignInResult::accessToken>("accessToken");

    module.Class<SignInTask>("SignInTask")
        .ReadOnly<&SignInTask::isCanceled>("isCanceled")
        .ReadOnly<&SignInTask::isFaulted>("isFaulted")
        .ReadOnly<&SignInTask::error>("error")
        .ReadOnly<&SignInTask::userId>("userId")
        .ReadOnly<&SignInTask::email>("email")
        .ReadOnly<&SignInTask::idToken>("idToken");
}
