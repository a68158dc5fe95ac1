#include "GamePlay/Facade/ChatSDKModule.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"

void ChatSDKModuleWrap::Register(Module& module) {
    module.Library("ChatSDKModule")
        .Function<&ChatSDKModule::Awake>("Awake")
        .Function<&ChatSDKModule::Release>("Release")
        .Function<&ChatSDKModule::CallSDK>("CallSDK", Params("type", "json"));
}
