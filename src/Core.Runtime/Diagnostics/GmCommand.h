#pragma once

#include "Core.Runtime/Diagnostics/DebuggerPage.h"

/// The testers' page of the debugger: sends GM commands to the scripts, which pass them on to the
/// server, flips two of the game's switches, and runs Lua that is typed in.
class GmCommand final : public DebuggerPage {
public:
    void Initialize() override;

    /// Lets the scripts open a GM screen of their own.
    void OnEnter() override;
    void OnDraw(Gui& gui) override;

private:
    void DrawCommandField(Gui& gui);
    void DrawLuaBox(Gui& gui);
    void DrawHelp(Gui& gui);

    std::string command;
    std::string luaCode = " local msg = {}\r\n\r\nmsg.isOpen = true;\r\n\r\n"
                          "Network.SendMessage(\"ReqAllianceBossInfo\", msg);";
    Vector2 helpScrollPosition;
};
