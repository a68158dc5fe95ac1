#pragma once

#include "Engine/Base/Callback.h"

#include <string>

/// Exchanges messages, each a type code and a JSON text, with the native chat library. The host
/// looks into neither, and keeps the texts out of the log. docs/platform.md lists the codes.
///
/// The library calls back on its own threads; everything else here is for the main thread.
class ChatSDK {
public:
    using Handler = Callback<void(int, std::string)>;

    static void Awake(const Handler& sdkHandler);

    /// Hands the oldest message to the handler: one a call.
    static void Update();
    static void CallSDK(int type, const std::string& json);

    /// Drops the handler and what is queued. Later messages wait for the next `Awake`.
    static void Release();
};
