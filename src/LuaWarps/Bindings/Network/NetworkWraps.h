#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(NetworkManagerWrap);
DECLARE_WRAP(Network_ProtoMessageWrap);
DECLARE_WRAP(DisTypeWrap);
DECLARE_WRAP(HttpRequestWrap);
DECLARE_WRAP(IllegalWordsWrap);

DECLARE_WRAP(DeviceWrap);
DECLARE_WRAP(AndroidBehaviourWrap);
DECLARE_WRAP(PrivateToolsWrap);
DECLARE_WRAP(DataReportUtilsWrap);
DECLARE_WRAP(FacebookHelperWrap);
DECLARE_WRAP(GameCenterHelperWrap);
DECLARE_WRAP(GameCenterSignatureWrap);
DECLARE_WRAP(ChatSDKModuleWrap);

// The vendors' services themselves.
DECLARE_WRAP(SocialWrap);
DECLARE_WRAP(SupportWrap);
