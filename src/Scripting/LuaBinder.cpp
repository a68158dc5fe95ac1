#include "Scripting/LuaBinder.h"

#include "Engine/Base/Log.h"

#include <chrono>

void LuaBinder::Bind(LuaState& state) {
    // The machine's clock: the engine's stands still within a frame when a frame time is set.
    const auto start = std::chrono::steady_clock::now();
    OnBind(&state);
    const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - start;
    Log::Message("Register lua type cost time: {}", elapsed.count());
}
