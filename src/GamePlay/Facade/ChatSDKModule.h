#pragma once

#include <string>

/// The scripts' switch for ChatSDK. While it runs, one message a frame goes to their function
/// ChatSDKModel.SDKHandle.
class ChatSDKModule {
public:
    /// Both give 0, and may be repeated.
    static int Awake();
    static int Release();

    static void CallSDK(int type, const std::string& json);
};
