#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"

/// A rectangle that the art keeps on an object; nothing reads it. Owned by its scene object; main
/// thread.
class RectRenderer final : public Component {
    DECLARE_TYPE(RectRenderer, Component)

public:
    void SetRect(Rect rect) { m_rect = rect; }

    Rect m_rect;
};
