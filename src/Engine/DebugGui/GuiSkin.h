#pragma once

#include "Engine/Base/Asset.h"
#include "Engine/Math/Color.h"

inline namespace Engine {

/// The looks of the immediate-mode GUI.
class GuiSkin : public Asset {
    DECLARE_TYPE(GuiSkin, Asset)

public:
    int fontSize = 14;
    Color textColor = Color::White();
    Color buttonColor{0.24f, 0.27f, 0.32f, 0.9f};
    /// Behind boxes and text fields.
    Color boxColor{0.14f, 0.15f, 0.18f, 0.85f};
};

} // namespace Engine
