/*
 * Passes calls from native code to Lua functions by name, and forwards a few requests to the game,
 * the script collector and the hash functions. The main Lua state is looked up for each call
 * rather than kept.
 */
#include "Core.Runtime/Frame/CoreHelper.h"

#include "Core.Runtime/Frame/GameClient.h"
#include "Engine/Base/Hashes.h"
#include "Engine/Base/Log.h"
#include "Scripting/LuaState.h"

namespace {

LuaState* StateFor(std::string_view funcName) {
    LuaState* const state = LuaState::Main();
    if (!state) {
        Log::Warning("Can not find luaState to call function{}", funcName);
    }
    return state;
}

} // namespace

Variant CoreHelper::Call(std::string_view funcName, std::span<const Variant> arguments) {
    LuaState* const state = StateFor(funcName);
    // No state and no result both give an empty `Variant`, so callers cannot tell them apart.
    return state ? state->Call(funcName, arguments).value_or(Variant()) : Variant();
}

bool CoreHelper::UseReleaseResource() {
    return GameClient::UseReleaseResource();
}

void CoreHelper::GameGC() {
    if (LuaState* const state = StateFor({})) {
        state->CollectGarbage();
    }
}

std::string CoreHelper::GetMD5(std::string_view input) {
    return Hashes::Md5Hex(input);
}

std::string CoreHelper::GetMD5(std::istream& stream) {
    return Hashes::Md5Hex(stream);
}
