#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Component.h"

#include <memory>

class LuaState;

/// The scripting host. When it wakes it opens the Lua state, publishes the host's classes, runs
/// "Main.lua" and calls `Main`; from then on it calls the scripts' global `Update`, `LateUpdate`
/// and `FixedUpdate`, where they exist, and runs their coroutines' waits.
class LuaClient : public Component {
    DECLARE_TYPE(LuaClient, Component)

public:
    LuaClient();
    ~LuaClient() override;

    /// The client that owns the Lua state; empty before its start and after its end.
    static Handle<LuaClient> Instance();

    /// Whether a client's `Main` has returned in this process.
    static bool HasMainReturned();

    /// Hears the error, with its traceback, when a start fails: the host's classes do not publish,
    /// "Main.lua" does not load, or `Main` is missing or raises. The error is logged as well.
    static inline Callback<void(std::string_view)> onStartFailed;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    // The steps of the start, in their order. A failure in one ends the start.

    /// Returns the directory that scripts are loaded from.
    virtual std::string InitLoader();
    virtual void OpenLibs();
    virtual void Bind();
    virtual void LoadLuaFiles() { OnLoadFinished(); }
    virtual void OnLoadFinished() { StartMain(); }
    virtual void StartMain();
    virtual void CallMain();

    /// Ends the host. The state itself closes with the frame, when no script is running in it.
    virtual void Destroy();

    LuaState& GetLuaState() const;

private:
    void CallHook(std::string_view name, std::span<const Variant> arguments);

    std::unique_ptr<LuaState> luaState;
};
