#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Scene/Component.h"

namespace Core::Unity {

/// The overlay with the frame rate and a panel of facts about the device. `DebugUI` enables it for
/// as long as it is expanded itself.
class SystemMonitor final : public Component {
    DECLARE_TYPE(SystemMonitor, Component)

public:
    /// What it takes up at the top of the screen while its panel is closed.
    static constexpr float rowHeight = 50;

    /// On the scene object "SystemMonitor", which is made on first use and outlasts scenes.
    static Handle<SystemMonitor> Instance();

    /// Disables the instance, if there is one.
    static void Hide();

    /// The panel's rich text.
    static std::string DescribeDevice();

    bool IsPanelOpen() const { return isPanelOpen; }

    void OnGUI() override;

private:
    bool isPanelOpen = false;
    Vector2 scrollPosition;
};

} // namespace Core::Unity
