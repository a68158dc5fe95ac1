#include "Core.Runtime/Platform/SDKListener.h"
#include "LuaWarps/Bindings/Sdk/SdkWraps.h"

void SDKListenerWrap::Register(Module& module) {
    module.Class<SDKListener>("SDKListener")
        .Function<&SDKListener::SDKCallBack>("SDKCallBack", Params("json"));
}
