/*
 * Connects ChatSDK to the scripts by passing its messages to a Lua function and running its update
 * on the scheduler between Awake and Release.
 */
#include "GamePlay/Facade/ChatSDKModule.h"

#include "Core.Runtime/Frame/CoreHelper.h"
#include "Core.Runtime/Frame/SchedulerService.h"
#include "Core.Runtime/Platform/ChatSDK.h"

namespace {

bool isRunning = false;

} // namespace

int ChatSDKModule::Awake() {
    ChatSDK::Awake([](int type, const std::string& json) {
        CoreHelper::CallLuaFunction("ChatSDKModel.SDKHandle", type, json);
    });
    // The flag keeps a repeated Awake from registering the update twice.
    if (!std::exchange(isRunning, true)) {
        SchedulerService::AddUpdate(&ChatSDK::Update);
    }
    return 0;
}

int ChatSDKModule::Release() {
    if (std::exchange(isRunning, false)) {
        SchedulerService::RemoveUpdate(&ChatSDK::Update);
    }
    ChatSDK::Release();
    return 0;
}

void ChatSDKModule::CallSDK(int type, const std::string& json) {
    ChatSDK::CallSDK(type, json);
}
