#pragma once

#include "Core.Runtime/Frame/IGameClient.h"
#include "Core.Runtime/Frame/IGameSetting.h"
#include "Engine/Base/Handle.h"

/// The core's one way to the game: it holds the application object. Main thread.
class GameClient {
public:
    /// Both are false before the application object has started and after its end.
    static Handle<IGameClient> Get() { return client; }
    static Handle<IGameSetting> GetSetting() { return setting; }

    /// These read false while there is no application object.
    static bool UseReleaseResource() { return setting && setting->GetUseReleaseResource(); }
    static bool DynamicSortOrder() { return setting && setting->GetDynamicSortOrder(); }
    static bool DisableInllegalWordsCheck() {
        return setting && setting->GetDisableInllegalWordsCheck();
    }

    /// For the application object alone, a component that implements both interfaces.
    template <class Application>
    static void Install(Application& application) {
        client = &application;
        setting = &application;
    }

private:
    static inline constinit Handle<IGameClient> client;
    static inline constinit Handle<IGameSetting> setting;
};
