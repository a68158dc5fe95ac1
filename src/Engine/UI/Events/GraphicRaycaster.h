#pragma once

#include "Engine/UI/CanvasContents.h"
#include "Engine/UI/Events/RaycastResult.h"
#include "Engine/UI/UIComponent.h"

inline namespace Engine {

/// Lets pointers hit the graphics of the canvas on its object. A canvas that overrides the sorting
/// needs one of its own.
class GraphicRaycaster : public UIComponent {
    DECLARE_TYPE(GraphicRaycaster, UIComponent)

public:
    /// Replaces `hits` with the graphics under the point, nearest first: those that are raycast
    /// targets and that no canvas group, clip or filter lets the point through.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) const;

    /// The same for every raycaster.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits);

    void OnEnable() override { CanvasContents::Invalidate(); }
    void OnDisable() override { CanvasContents::Invalidate(); }
};

} // namespace Engine
