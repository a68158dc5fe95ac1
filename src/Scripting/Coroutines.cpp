#include "Scripting/Coroutines.h"

#include "Engine/Base/Log.h"
#include "Scripting/Binding/LuaCall.h"
#include "Scripting/Binding/Module.h"
#include "Scripting/LuaClient.h"
#include "Scripting/LuaState.h"

using namespace Binding;

namespace {

/// Calls `resume` when the wait is over, with the error's text if a routine failed.
template <class Wait>
Routine ResumeAfter(Wait wait, LuaFunction resume) {
    std::optional<std::string> failure;
    try {
        co_await wait;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (lua_State* const L = resume.reference->GetState()) {
        LuaCall call(L);
        resume.reference->Push(L);
        Push(L, failure);
        call.Run(1, 0);
    }
}

template <class Wait>
Routine Begin(Wait wait, const LuaFunction& resume) {
    return LuaClient::Instance()->StartRoutine(ResumeAfter(std::move(wait), resume));
}

} // namespace

void OpenCoroutines(LuaState& state) {
    lua_State* const L = state.Get();
    LuaCall call(L);
    LoadBuiltin(L, "Lua/Coroutines.lua");
    lua_newtable(L);
    Module::Private(L, -1)
        .Function("Frame", [](LuaFunction resume) { return Begin(NextFrame{}, resume); })
        .Function("EndOfFrame",
                  [](LuaFunction resume) { return Begin(WaitForEndOfFrame{}, resume); })
        .Function("Seconds", [](LuaFunction resume,
                                float time) { return Begin(WaitForSeconds{time}, resume); })
        .Function("Work",
                  [](LuaFunction resume, Routine routine) { return Begin(routine, resume); })
        .Function("Work", [](LuaFunction resume,
                             Ref<AsyncOperation> operation) { return Begin(operation, resume); })
        .Function("Cancel", [](Routine wait) { wait.Stop(); })
        .Function("Report", [](std::string_view text) { Log::Write(LogType::Error, text); });
    call.Run(1, 0);
}
