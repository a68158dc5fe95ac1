#include "Scripting/LuaBinder.h"

#include "Engine/Base/Log.h"

#include <chrono>

void LuaBinder::Bind(LuaState& state) {
    Timed([&state] { OnBind(&state); });
}

void LuaBinder::Timed(const Action& registration) {
    // The machine's clock: the engine's stands still within a frame when a frame time is set.
    const auto start = std::chrono::steady_clock::now();
    registration();
    const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - start;
    Log::Message("Register lua type cost time: {}", elapsed.count());
}
