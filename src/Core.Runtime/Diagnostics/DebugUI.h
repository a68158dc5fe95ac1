#pragma once

#include "Engine/DebugGui/Gui.h"
#include "Engine/Scene/Component.h"

namespace Core::Unity {

/// The testers' overlay: the in-game console, a browser of the loaded textures, and a slider for
/// the time scale. `Debug` adds it, and keeps it enabled for as long as the overlays are wanted.
class DebugUI final : public Component {
    DECLARE_TYPE(DebugUI, Component)

public:
    /// Gives the console view the whole screen below the top row.
    void FillScreen();

    void OnGUI() override;
    void OnDisable() override;

private:
    void DrawTopRow(Gui& gui);
    void DrawTextureBrowser(Gui& gui);
    void DrawConsole(Gui& gui);
    void FollowResizeHandle(Gui& gui);
    /// Kept on the screen, where it can be picked up again.
    void MoveHandle(Vector2 pointer);

    Ref<GuiSkin> skin;
    bool isTimeScaleShown = false;
    bool isTextureBrowserShown = false;
    /// Counts from 1; 0 shows none.
    int shownTexture = 0;
    /// The resize handle, which the console view's size follows.
    Vector2 handlePosition{400, 300};
    bool isResizing = false;
};

} // namespace Core::Unity
