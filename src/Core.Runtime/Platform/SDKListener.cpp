#include "Core.Runtime/Platform/SDKListener.h"

#include "Core.Runtime/Frame/CoreHelper.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"

DEFINE_TYPE(SDKListener) {
    table.Method<&SDKListener::SDKCallBack>("SDKCallBack");
}

void SDKListener::SDKCallBack(const std::string& json) {
    // The text itself holds tokens and receipts.
    Log::Message("SDKCallBack");
    CoreHelper::CallLuaFunction("SDKModel.OnSDKCall", json);
}
