/*
 * Runs as a routine that waits a frame before each of its five steps: the SDK's delayed part,
 * chat, crash reporting, the message receivers, and last the social, attribution and support
 * services together. Social and support report back later, through callbacks wrapped in
 * `OnMainThread`. Support's callback then starts the polling for unread messages, which ends in a
 * flag on the application object and a call to the scripts.
 */
#include "GamePlay/App/SdkStartup.h"

#include "Core.Runtime/Frame/CoreHelper.h"
#include "Core.Runtime/Platform/IOSAlbumCameraCom.h"
#include "Core.Runtime/Platform/OnMainThread.h"
#include "Core.Runtime/Platform/PrivateToolsCom.h"
#include "Core.Runtime/Platform/SDKInterface.h"
#include "Engine/Base/Log.h"
#include "Engine/Os/Platform.h"
#include "Engine/Os/ProjectSettings.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/App/GameMain.h"
#include "Sdk/Services.h"

using Sdk::Services;

namespace {

void StartCrashReporting() {
    Sdk::CrashReporting& reporting = *Services::Get().crashReporting;
    reporting.SetDebugMode(false);
    reporting.Init(ProjectSettings::GetString("crashReporting.appId"));
    reporting.EnableExceptionHandler();
}

/// The native plug-ins address their messages to these objects by name.
template <class Receiver>
void CreateReceiver(std::string name) {
    // Created in the persistent scene, since messages can come long after the boot scene has gone
    // and must still find the name.
    const Handle<SceneObject> object = SceneObject::Create(std::move(name), Scene::Persistent());
    object->AddComponent<Receiver>();
}

void CreateReceivers() {
    CreateReceiver<IOSAlbumCameraCom>("IOSAlbumCamera");
    CreateReceiver<PrivateToolsCom>("_PluginsMsgReceiver");
}

void OnSocialInitialized() {
    Sdk::Social& social = *Services::Get().social;
    // The callback carries no result, so success has to be asked for. After a failure only the
    // activation is skipped.
    if (!social.IsInitialized()) {
        Log::Message("The social SDK failed to initialise");
        return;
    }
    social.ActivateApp();
    Log::Message("The social SDK is initialised");
}

void StartAttribution() {
    Sdk::Attribution& attribution = *Services::Get().attribution;
    // `GameMain::Get()` is used unchecked here, so the application object must exist when this
    // step runs.
    attribution.Init(ProjectSettings::GetString("attribution.developerKey"),
                     Platform::Get().identifier, GameMain::Get()->GetName());
    attribution.Start();
}

void OnUnreadMessages(int /*count*/) {
    // A poll can answer when the application object is gone, hence the check. The count is
    // ignored: being called is enough to turn the red dot on.
    if (const Handle<GameMain> application = GameMain::Get()) {
        // Set before the call, so that scripts that read the flag there find it on.
        application->hasAIHelpRedDot = true;
        CoreHelper::CallLuaFunction("LoadingModel.UpdateHelpRedDot", std::string());
    }
}

void OnSupportInitialized() {
    Log::Message("Customer support is initialised");
    Services::Get().customerSupport->StartUnreadMessagePolling(OnMainThread(&OnUnreadMessages));
}

void StartCustomerSupport() {
    Sdk::CustomerSupport& support = *Services::Get().customerSupport;
    // Registered before `Init`, so that the end of the initialisation cannot be missed.
    support.SetOnInitialized(OnMainThread(&OnSupportInitialized));
    support.Init(ProjectSettings::GetString("support.appKey"),
                 ProjectSettings::GetString("support.domain"),
                 ProjectSettings::GetString("support.appId"));
}

} // namespace

Routine SdkStartup::Run() {
    co_await NextFrame();
    SDKInterface::GetInstance()->SDKCall("DelayInit", "");

    co_await NextFrame();
    Log::Guard([] { SDKInterface::GetInstance()->SDKCall("InitChatSDK", ""); });

    co_await NextFrame();
    StartCrashReporting();

    co_await NextFrame();
    Log::Guard(CreateReceivers);

    co_await NextFrame();
    Services::Get().social->Init(OnMainThread(&OnSocialInitialized), nullptr);
    StartAttribution();
    StartCustomerSupport();
}
