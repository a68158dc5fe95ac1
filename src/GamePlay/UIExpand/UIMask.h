#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/UI/Events/IRaycastFilter.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace UIExpand {

/// Covers its rectangle in its colour except for a hole over another element, which it follows,
/// so that a tutorial leaves only that element reachable: pointers in the hole pass through to it,
/// the others are taken and reported. Owned by its scene object; main thread.
///
/// The hole takes the target's rectangle size as it stands, in whatever units the target's canvas
/// has, and is not cut to the mask's own rectangle.
class UIMask final : public Graphic, public IRaycastFilter {
    DECLARE_TYPE(UIMask, Graphic)

public:
    using eventFun = Callback<void(), "UIExpand.UIMask.eventFun">;

    /// The camera that draws the target, when it is not the mask's own.
    Handle<Camera> orignCamera;
    /// The camera of the mask's canvas; without it the mask draws nothing.
    Handle<Camera> uiCamera;
    Handle<RectTransform> targetRectTransform;
    /// Runs at every raycast outside the hole, so more than once for one tap.
    eventFun clickEventFun;

    /// False lets the pointer through: the target is gone or inactive, or the point is in it.
    bool IsRaycastLocationValid(Vector2 sp, Handle<Camera> eventCamera) override;

    /// Follows the target; rebuilds the mesh only when it moved, resized, came or went.
    void Update() override;

protected:
    void OnPopulateMesh(MeshBuilder& builder) override;

private:
    bool IsTargetShown() const;

    Vector3 _targetPosition;
    Vector2 _targetCenter;
    Vector2 _targetSize;
    bool _isValid = false;
};

} // namespace UIExpand
