#pragma once

#include "Engine/UI/CanvasContents.h"
#include "Engine/UI/UIComponent.h"

inline namespace Engine {

/// Cuts the maskable graphics on and below its object to its rectangle, and keeps pointers outside
/// it from every graphic there. A rotated one cuts to the upright rectangle around it.
class RectClip : public UIComponent {
    DECLARE_TYPE(RectClip, UIComponent)

public:
    void OnEnable() override { CanvasContents::Invalidate(); }
    void OnDisable() override { CanvasContents::Invalidate(); }
};

} // namespace Engine
