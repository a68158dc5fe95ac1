#pragma once

#include "Core.Runtime/Platform/GameCenterSignature.h"
#include "Engine/Base/Callback.h"

/// Signs the player in to the platform's game centre. Main thread.
class GameCenterHelper final : public RefCounted {
public:
    /// Every signature goes to the callback of the last sign-in that succeeded. On Android none
    /// ever comes.
    static void SignIn(const Callback<void(GameCenterSignature)>& luaCallback);
};
