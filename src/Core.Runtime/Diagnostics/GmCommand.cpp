/*
 * Draws the page of test controls and turns them into calls of Lua and changes of the game's
 * settings. Presets and the typed command both go through `SendGm`, while typed code runs directly
 * in the main Lua state. Help comes in two steps: a button requests it, and each pass shows
 * whatever text the scripts hold by then.
 */
#include "Core.Runtime/Diagnostics/GmCommand.h"

#include "Core.Runtime/Frame/CoreHelper.h"
#include "Core.Runtime/Frame/GameClient.h"
#include "Engine/Base/Log.h"
#include "Engine/Os/StoredSettings.h"
#include "Scripting/LuaState.h"

#include <algorithm>

namespace {

constexpr const char* skipTutorialKey = "skipTutorial";
constexpr float gap = 10;
constexpr Vector2 presetSize{100, 50};
constexpr std::size_t presetsPerRow = 4;
constexpr float helpHeight = 200;

struct Preset {
    std::string_view label;
    std::vector<std::string> commands;
};

/// Five tiers of each of the four arms.
std::vector<std::string> TroopCommands() {
    std::vector<std::string> commands;
    for (int arm = 1; arm <= 4; ++arm) {
        for (int tier = 1; tier <= 5; ++tier) {
            // Arm 2, tier 3 gives 2 * 1000 + 3 = 2003; the twenty commands run from "#7 1001
            // 10000" to "#7 4005 10000".
            commands.push_back(fmt::format("#7 {} 10000", arm * 1000 + tier));
        }
    }
    return commands;
}

const std::vector<Preset>& Presets() {
    static const std::vector<Preset> presets{
        {"获得资源", {"#3 100000 100000 100000 100000"}},
        {"获得宝石", {"#2 100000"}},
        {"获得联盟资源", {"#29 100000"}},
        {"常用道具",
         {"#1 240001 999 250001 999 250002 999 270001 999 270002 999 270003 999 340001 999 "
          "340002 999 340003 999 340004 999 340005 999 360001 999 360002 999 360003 999 "
          "375001 999 375002 999 375003 999 375004 999"}},
        {"市政厅满级", {"#112 1 30"}},
        {"解锁怪物等级", {"#33 25"}},
        {"减少资源", {"#3 -100000 -100000 -100000 -100000"}},
        {"增加兵力", TroopCommands()},
        {"战斗buff", {"#34 999991"}},
    };
    return presets;
}

void SendGm(const std::string& command) {
    CoreHelper::CallLuaFunction("GMModel.ReqGmAction", command);
}

void DrawPresets(Gui& gui) {
    for (std::size_t i = 0; i < Presets().size(); ++i) {
        // With four to a row, presets 0, 4 and 8 each start a new one, and the others continue
        // beside their neighbour.
        i % presetsPerRow == 0 ? gui.Space(gap) : gui.SameLine(gap);
        if (gui.Button(Presets()[i].label, presetSize)) {
            // One click sends the whole list in order, which is twenty separate calls for the
            // troops.
            std::ranges::for_each(Presets()[i].commands, SendGm);
        }
    }
    gui.Space(gap);
}

void DrawSwitches(Gui& gui) {
    const Handle<IGameSetting> setting = GameClient::GetSetting();
    if (!setting) {
        return;
    }
    if (bool skip = setting->GetSkipTutorial(); gui.Toggle("跳过引导", skip, 90)) {
        // The toggle changed only the local copy. The setting takes effect now, and the stored
        // number lets `Initialize` restore it in the next run.
        setting->SetSkipTutorial(skip);
        StoredSettings::SetInt(skipTutorialKey, skip ? 1 : 0);
        StoredSettings::Save();
    }
    gui.SameLine();
    if (bool disable = setting->GetDisableInllegalWordsCheck();
        gui.Toggle("关闭客户端屏蔽字检测", disable, 180)) {
        // Set on the application object only; unlike the switch above, it is not stored here.
        setting->SetDisableInllegalWordsCheck(disable);
    }
}

} // namespace

void GmCommand::Initialize() {
    // Applied once, when the page is registered: if there is no application object by then, the
    // stored choice is not read. Only a stored 1 turns skipping on; any other number turns it off.
    if (const Handle<IGameSetting> setting = GameClient::GetSetting()) {
        setting->SetSkipTutorial(StoredSettings::GetInt(skipTutorialKey) == 1);
    }
}

void GmCommand::OnEnter() {
    CoreHelper::CallLuaFunction("GMModel.OpenGMUI", "");
}

void GmCommand::OnDraw(Gui& gui) {
    gui.Label("<b>GM命令配置</b>");
    DrawPresets(gui);
    DrawSwitches(gui);
    DrawCommandField(gui);
    DrawLuaBox(gui);
    DrawHelp(gui);
}

void GmCommand::DrawCommandField(Gui& gui) {
    gui.Label("GM指令");
    gui.Space(gap);
    gui.TextField(command, {430, 100});
    gui.SameLine();
    if (gui.Button("确定", {100, 100})) {
        SendGm(command);
    }
    gui.SameLine();
    if (gui.Button("指令帮助", {100, 100})) {
        CoreHelper::CallLuaFunction("GMModel.ReqGmHelp", "");
    }
    gui.Space(gap);
}

void GmCommand::DrawLuaBox(Gui& gui) {
    gui.Label("LuaCode:");
    gui.TextArea(luaCode, 100);
    if (!gui.Button("执行", {100, 0})) {
        return;
    }
    if (LuaState* const lua = LuaState::Main()) {
        // The "=" makes Lua use the rest of the chunk name as it stands, so an error in the third
        // line is reported at "LuaCode:3:".
        Log::Guard([&] { lua->DoString(luaCode, "=LuaCode"); });
    } else {
        Log::Error("Can not find luaState run！！");
    }
}

void GmCommand::DrawHelp(Gui& gui) {
    // Checked first because this runs in each pass, and `CoreHelper` would log a warning each time
    // while there is no Lua state.
    if (!LuaState::Main()) {
        return;
    }
    const auto help = CoreHelper::InvokeLuaFunction<std::string>("GMModel.GetHelpMsg", "");
    if (!help.empty()) {
        gui.ScrollView({0, helpHeight}, helpScrollPosition, [&] { gui.Label(help); });
    }
}
