/*
 * Builds the device facts and the frame rate as rich text and draws them as an overlay.
 * `DescribeDevice` needs no instance, so the debugger's device page can show the same text without
 * creating the component. The overlay itself lives on a scene object of its own and draws only
 * while it is enabled and the console's `bShowGUI` is set.
 */
#include "Core.Runtime/Diagnostics/SystemMonitor.h"

#include "Core.Runtime/Diagnostics/Debug.h"
#include "Core.Runtime/Frame/GameClient.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/DebugGui/Gui.h"
#include "Engine/Os/Platform.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Window.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

#include <fmt/core.h>

namespace Core::Unity {
namespace {

constinit Handle<SystemMonitor> instance;

/// OpenGL ES 3.0, which has no way to ask how much memory the card has.
constexpr int shaderLevel = 30;
constexpr int unknownGraphicsMemory = 0;

// Formats one coloured entry and its separator: a core count of 8 becomes
// "CPU核心数:<color=#3b9fe5ff>8</color>" and a line break. A comma as `end` keeps the next fact on
// the same line.
template <class Value>
std::string Fact(std::string_view name, std::string_view color, const Value& value, char end) {
    return fmt::format("{}:<color=#{}>{}</color>{}", name, color, value, end);
}

// The current rate, then the lowest in brackets and in red, as in "FPS:59.94(31.20)". Both read
// 0.00 while there is no application object.
std::string DescribeFrameRate() {
    const Handle<IGameClient> client = GameClient::Get();
    return fmt::format("FPS:<color=#00ffffff>{:.2f}</color>(<color=#ff0000ff>{:.2f}</color>)",
                       client ? client->GetFPS() : 0, client ? client->GetLowFPS() : 0);
}

} // namespace

DEFINE_TYPE(SystemMonitor) {}

Handle<SystemMonitor> SystemMonitor::Instance() {
    // Tested on each call, so a component that has been destroyed is replaced, together with a new
    // carrier. An existing one is returned as it is, even if disabled; enabling it again is up to
    // the caller.
    if (!instance) {
        const Handle<SceneObject> carrier = SceneObject::Create("SystemMonitor");
        carrier->KeepAcrossScenes();
        instance = carrier->AddComponent<SystemMonitor>();
    }
    return instance;
}

void SystemMonitor::Hide() {
    // Goes to the handle rather than `Instance`, which would create the overlay just to hide it.
    // Disabling keeps the open panel and its scroll position for the next time.
    if (instance) {
        instance->SetEnabled(false);
    }
}

std::string SystemMonitor::DescribeDevice() {
    // These read files, and never change.
    static const std::string identifier = Platform::GetDeviceUniqueIdentifier();
    static const std::string model = Platform::GetDeviceModel();

    // Unlike the two values above, this is read anew in each call, since the resolution can change
    // while the game runs.
    const std::string resolution = fmt::format("{}x{}", Screen::GetWidth(), Screen::GetHeight());
    return Fact("分辨率", "00ffffff", resolution, ',') +
           Fact("内存", "00ffffff", Platform::GetMemoryMegabytes(), ',') +
           Fact("显存", "00ffffff", unknownGraphicsMemory, ',') +
           Fact("deltaTime", "00ffffff", fmt::format("{:.4f}", Time::GetDeltaTime()), ',') +
           Fact("游戏运行时间", "00ffffff", fmt::format("{:.1f}", Time::GetRealtimeSinceStartup()),
                ',') +
           Fact("设备唯一id", "ff00ffff", identifier, '\n') +
           Fact("显卡", "ffff00ff", Window::GetDeviceName(), ',') +
           Fact("显卡版本", "ffff00ff", Window::GetDeviceVersion(), ',') +
           Fact("Shader版本", "ffff00ff", shaderLevel, '\n') +
           Fact("操作系统", "3ca5acff", Platform::GetOperatingSystem(), '\n') +
           Fact("CPU架构", "3b9fe5ff", Platform::GetProcessorType(), ',') +
           Fact("CPU核心数", "3b9fe5ff", Platform::GetProcessorCount(), '\n') +
           Fact("持久保存路径", "8b7decff", Platform::Get().persistentDataDirectory, '\n') +
           Fact("内部资源路径", "8b7decff", Platform::Get().streamingAssetsDirectory, '\n') +
           Fact("model", "96aa2a", model, ',') +
           Fact("name", "96aa2a", Platform::GetDeviceName(), ',') +
           Fact("type", "96aa2a", Platform::IsMobile() ? "Handheld" : "Desktop", ',');
}

void SystemMonitor::OnGUI() {
    if (!Debug::GetConsole().bShowGUI) {
        return;
    }
    Gui gui(*this);
    // Flips only in the pass that reports the click. The panel follows at once, while the button's
    // caption changes in the next pass.
    isPanelOpen ^= gui.Button(isPanelOpen ? "Off" : "On", {rowHeight, rowHeight});
    gui.SameLine();
    if (isPanelOpen) {
        // Half the screen's width and all but 100 of its height: 640 by 620 on a screen of 1280 by
        // 720.
        gui.ScrollView({Screen::GetSize().x / 2, Screen::GetSize().y - 100}, scrollPosition, [&] {
            gui.Label(DescribeDevice(), {.fontSize = 14, .isBoxed = true, .isSelectable = true});
        });
        gui.SameLine();
    }
    gui.Label(DescribeFrameRate(), {.fontSize = 20, .isBoxed = true});
}

} // namespace Core::Unity
