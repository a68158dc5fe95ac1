/*
 * Publishes the process-wide services that scripts use: application control, time, logging and the
 * LuaConst settings. They are libraries rather than classes, so scripts call them by name without
 * an instance. Each of the three wraps fills its own part of the module and shares no state with
 * the others here.
 */
#include "Engine/Base/Log.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/Time.h"
#include "LuaWarps/Bindings/Engine/CoreWraps.h"
#include "Scripting/LuaConst.h"

void ApplicationWrap::Register(Module& module) {
    module.Enum<LogType>("LogType");

    // Quit() exits with code 0 unless a code is given. `isFocused` has no setter;
    // `targetFrameRate` has one.
    module.Library("Application")
        .Function<&Loop::Quit>("Quit", Params("exitCode"), Defaults(0))
        .Property<&Loop::IsFocused>("isFocused")
        .Property<&Loop::GetTargetFrameRate, &Loop::SetTargetFrameRate>("targetFrameRate");

    // Only `timeScale` and `fixedDeltaTime` come with setters; the other values are read-only to
    // scripts.
    module.Library("Time")
        .Property<&Time::GetDeltaTime>("deltaTime")
        .Property<&Time::GetUnscaledDeltaTime>("unscaledDeltaTime")
        .Property<&Time::GetTime>("time")
        .Property<&Time::GetUnscaledTime>("unscaledTime")
        .Property<&Time::GetRealtimeSinceStartup>("realtimeSinceStartup")
        .Property<&Time::GetFrameCount>("frameCount")
        .Property<&Time::GetTimeScale, &Time::SetTimeScale>("timeScale")
        .Property<&Time::GetFixedDeltaTime, &Time::SetFixedDeltaTime>("fixedDeltaTime");
}

void DebuggerWrap::Register(Module& module) {
    // Each function fixes its own severity, so a script picks the level by the function's name and
    // passes only text.
    module.Library("Debugger")
        .Function("Log", Params("text"),
                  [](std::string_view text) { Log::Write(LogType::Message, text); })
        .Function("LogWarning", Params("text"),
                  [](std::string_view text) { Log::Write(LogType::Warning, text); })
        .Function("LogError", Params("text"),
                  [](std::string_view text) { Log::Write(LogType::Error, text); });
}

void LuaConstWrap::Register(Module& module) {
    // These are bound as ReadOnly variables, so scripts can branch on the settings but not change
    // them.
    module.Library("LuaConst")
        .ReadOnly<&LuaConst::luaDir>("luaDir")
        .ReadOnly<&LuaConst::luaResDir>("luaResDir")
        .ReadOnly<&LuaConst::useReleaseLua>("useReleaseLua")
        .ReadOnly<&LuaConst::useReleaseResource>("useReleaseResource")
        .ReadOnly<&LuaConst::useReleaseConfig>("useReleaseConfig");
}
