/*
 * Draws the testers' overlay from the shared console state and a few flags of its own. A button at
 * the left edge expands the panel; its top row then flips the flags that decide which of the
 * texture browser, console and time scale follow in the same pass. The system monitor is switched
 * together with the panel, and while its own panel is open the rest gives way to it. The console's
 * size derives from the resize handle's position.
 */
#include "Core.Runtime/Diagnostics/DebugUI.h"

#include "Core.Runtime/Diagnostics/Debug.h"
#include "Core.Runtime/Diagnostics/SystemMonitor.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Utf.h"
#include "Engine/Content/BuiltinResources.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Time.h"

#include <fmt/core.h>

namespace Core::Unity {
namespace {

constexpr Vector2 buttonSize{120, 50};
constexpr Vector2 handleSize{60, 60};

/// From the handle's position to the console view's size.
constexpr Vector2 viewOffset{60, -95};
constexpr Vector2 smallestView{100, 40};

/// The longest piece of a console line that is drawn at once, in UTF-16 units.
constexpr std::size_t maxPieceLength = 2500;

// Three unseen lines with one error among them read "Console (3) (1)". Zeros are left out, so a
// lone number means that no error is waiting.
std::string ConsoleButtonText(const Debug::Console& console) {
    std::string text = "Console";
    for (const int count : {console.unSee, console.unSeeError}) {
        text += count > 0 ? fmt::format(" ({})", count) : "";
    }
    return text;
}

float Megabytes(const Texture2D& texture) {
    return static_cast<float>(texture.GetMemorySize()) / 1024 / 1024;
}

// `number` counts from 1. Only the part in `head` turns red above 1 MB; the dimensions stay
// outside the colour tags.
std::string DescribeTexture(const Texture2D& texture, int number, int count) {
    const std::string head = fmt::format("({}/{})tex size: {:.4f} MB ,name: {}", number, count,
                                         Megabytes(texture), texture.GetName());
    return fmt::format("{}({}x{})",
                       Megabytes(texture) > 1 ? "<color=#ff0000ff>" + head + "</color>" : head,
                       texture.GetWidth(), texture.GetHeight());
}

Color ColorOf(LOG_TYPE kind) {
    switch (kind) {
    case LOG_TYPE::LT_ERROR: return {1, 0.1f, 0.2f};
    case LOG_TYPE::LT_WARN: return Color::Yellow();
    default: return Color::White();
    }
}

/// Removes the first piece from `text` and returns it. No character is cut in two.
std::string_view TakePiece(std::string_view& text) {
    // The size is in bytes, and UTF-8 never needs fewer bytes than UTF-16 needs units, so such a
    // text fits without counting. Emptying `text` is what ends the caller's loop.
    if (text.size() <= maxPieceLength) {
        return std::exchange(text, {});
    }
    const std::string_view whole = text;
    // Characters above 0xFFFF take two units in UTF-16. A line of 3,000 Chinese characters, three
    // bytes each, gives a piece of 2,500 and then one of 500, which at 1,500 bytes takes the short
    // way above.
    for (std::size_t length = 0; length < maxPieceLength && !text.empty();) {
        length += Utf::Take(text) > 0xFFFF ? 2 : 1;
    }
    return whole.substr(0, whole.size() - text.size());
}

void DrawLines(Gui& gui) {
    for (const stLog& line : Debug::GetConsole().lines) {
        for (std::string_view rest = line.logText; !rest.empty();) {
            gui.Label(TakePiece(rest),
                      {.fontSize = 14, .color = ColorOf(line.logType), .isBoxed = true});
        }
    }
}

void DrawTimeScale(Gui& gui) {
    gui.Space(5);
    if (float scale = Time::GetTimeScale(); gui.Slider(scale, 0, 2, 500)) {
        Time::SetTimeScale(scale);
    }
    // Reads the scale back from `Time`, so the label shows the value in force.
    gui.Label(fmt::format("TimeScale：{}", Time::GetTimeScale()),
              {.fontSize = 20, .isBoxed = true});
}

} // namespace

DEFINE_TYPE(DebugUI) {}

void DebugUI::FillScreen() {
    // The limits in `MoveHandle` do the rest: on a screen of 1280x720 the handle lands at (1220,
    // 660), which makes the view 1280 wide and 565 high.
    MoveHandle(Screen::GetSize());
}

void DebugUI::OnGUI() {
    Debug::Console& console = Debug::GetConsole();
    if (!console.bDebug) {
        return;
    }
    if (console.bShowGUI && !skin) {
        skin = BuiltinResources::Load<GuiSkin>("myGUISkin");
    }
    Gui gui(*this, skin);
    // An exclusive or with the click flips the flag on a press and leaves it alone otherwise. The
    // toggles of the top row work the same way.
    console.bShowGUI ^= gui.ButtonAt({0, Screen::GetSize().y - 170, 45, 100}, "D\ne\nb\nu\ng");

    const Handle<SystemMonitor> monitor = SystemMonitor::Instance();
    // Has to come before the return below, or collapsing the panel would leave the monitor on.
    monitor->SetEnabled(console.bShowGUI);
    if (console.bShowGUI && console.isShowConsole) {
        console.unSee = console.unSeeError = 0;
    }
    if (!console.bShowGUI || monitor->IsPanelOpen()) {
        return;
    }

    gui.Space(SystemMonitor::rowHeight);
    DrawTopRow(gui);
    if (isTextureBrowserShown) {
        DrawTextureBrowser(gui);
    }
    if (console.isShowConsole) {
        DrawConsole(gui);
    }
    if (isTimeScaleShown) {
        DrawTimeScale(gui);
    }
}

void DebugUI::OnDisable() {
    // Once this component is disabled, `OnGUI` no longer switches the monitor, so it is hidden
    // here.
    SystemMonitor::Hide();
}

void DebugUI::DrawTopRow(Gui& gui) {
    Debug::Console& console = Debug::GetConsole();
    console.isShowConsole ^= gui.Button(ConsoleButtonText(console), buttonSize);
    gui.SameLine();
    console.isConsoleAuto ^=
        gui.Button(console.isConsoleAuto ? "output(True)" : "output(False)", buttonSize);
    gui.SameLine();
    isTimeScaleShown ^= gui.Button("慢动作", buttonSize);
    gui.SameLine();
    if (gui.Button("used tex", buttonSize)) {
        isTextureBrowserShown = !isTextureBrowserShown;
        // Zero stands for no texture, so the browser opens with just its buttons and the total.
        shownTexture = 0;
    }
}

void DebugUI::DrawTextureBrowser(Gui& gui) {
    const std::vector<Ref<Texture2D>> textures = Texture2D::GetAll();
    const int count = static_cast<int>(textures.size());
    shownTexture -= gui.ButtonAt({500, 50, 50, 50}, "<<");
    shownTexture += gui.ButtonAt({565, 50, 50, 50}, ">>");
    // Wraps through zero: with 5 textures, "<<" at 0 leads to 5 and ">>" at 5 leads to 0. The list
    // is fetched anew in each pass and may have shrunk, so this must precede the indexing.
    shownTexture = shownTexture < 0 ? count : shownTexture > count ? 0 : shownTexture;

    if (shownTexture > 0) {
        const Ref<Texture2D>& texture = textures[shownTexture - 1];
        gui.LabelAt({100, 110, 1150, 30}, DescribeTexture(*texture, shownTexture, count),
                    {.fontSize = 14});
        gui.TextureAt({100, 160}, texture);
    }
    float total = 0;
    for (const Ref<Texture2D>& texture : textures) {
        total += Megabytes(*texture);
    }
    gui.LabelAt({640, 60, 600, 30}, fmt::format("Run time All Texture Memory: {:.2f}M", total));
}

void DebugUI::DrawConsole(Gui& gui) {
    // The handle moves first, so that the size below is that of this pass. During a drag a plain
    // box of that size stands in for the lines.
    FollowResizeHandle(gui);
    const Vector2 size = handlePosition + viewOffset;
    if (isResizing) {
        gui.Label("拉伸中...", {.isBoxed = true}, size);
    } else {
        gui.ScrollView(size, Debug::GetConsole().scrollPosition, [&] { DrawLines(gui); });
    }
}

void DebugUI::FollowResizeHandle(Gui& gui) {
    // A press on the handle starts the drag and only the release of the left button ends it, so
    // the pointer may leave the handle on the way.
    isResizing |= gui.RepeatButtonAt(Rect::FromPositionSize(handlePosition, handleSize), "拉");
    isResizing &= Input::GetMouseButton(0);
    if (isResizing) {
        const Vector2 mouse = Input::GetMousePosition();
        // The mouse's y counts from the bottom and the overlay's from the top: 100 on a screen 720
        // high becomes 620.
        MoveHandle({mouse.x, Screen::GetSize().y - mouse.y});
    }
}

void DebugUI::MoveHandle(Vector2 pointer) {
    // The handle's far corner follows the pointer but stays on the screen. The lower limit is
    // applied last and so wins on a tiny screen: (100, 40) - (60, -95) = (40, 135), where the view
    // is exactly at its smallest.
    handlePosition = Vector2::Max(Vector2::Min(pointer, Screen::GetSize()) - handleSize,
                                  smallestView - viewOffset);
}

} // namespace Core::Unity
