#pragma once

#include "Engine/Base/FieldTable.h"
#include "Scripting/LuaClient.h"

/// The scripting host of the guide-scene editor, which stands in a scene of its own in place of
/// the game's boot objects. Its scripts start from "Logic/Guide/GuideSceneEditorMain.lua"; since
/// the game's start-up sequence does not run there, it drives the per-frame and fixed-step work of
/// the managers itself. The editor scene owns it. Main thread.
class LuaClientForEditor : public LuaClient {
    DECLARE_TYPE(LuaClientForEditor, LuaClient)

public:
    void Update() override;
    void FixedUpdate() override;

    /// Calls the Lua function at a dotted path with the record's authored JSON text. A path that
    /// leads to no function is logged; what the function raises reaches the caller.
    template <Fields::Record R>
    void CallLuaFunc(std::string_view funcName, const R& record) {
        CallWith(funcName, ToAuthoredJson(record));
    }
    void CallLuaFunc(std::string_view funcName, int value) { CallWith(funcName, value); }

protected:
    void StartMain() override;

private:
    void CallWith(std::string_view funcName, Variant argument);
};
