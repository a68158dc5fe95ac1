/*
 * Draws a cover with a hole over a target and decides which pointers the cover takes. `Update`
 * tracks the target, keeps the hole's centre and size in the mask's local space and marks the
 * vertices dirty on a change; `OnPopulateMesh` builds the strips from those values.
 * `IsRaycastLocationValid` does not use them: it tests the target's rectangle directly.
 */
#include "GamePlay/UIExpand/UIMask.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/SceneObject.h"

namespace UIExpand {

DEFINE_TYPE(UIMask) {
    table.Field<&UIMask::orignCamera>("orignCamera")
        .Field<&UIMask::uiCamera>("uiCamera")
        .Field<&UIMask::targetRectTransform>("targetRectTransform")
        .Callbacks<&UIMask::clickEventFun>();
}

bool UIMask::IsTargetShown() const {
    return targetRectTransform && targetRectTransform->GetSceneObject().IsActiveInHierarchy();
}

bool UIMask::IsRaycastLocationValid(Vector2 sp, Handle<Camera> eventCamera) {
    if (!IsTargetShown()) {
        return false;
    }
    if (targetRectTransform->ContainsScreenPoint(sp, orignCamera ? orignCamera : eventCamera)) {
        return false;
    }
    // The callback may raycast again, or destroy the mask or its target: nothing of either is
    // read after it. A failing script still leaves the rest of the screen shut.
    Log::Guard([this] { clickEventFun(); });
    return true;
}

void UIMask::Update() {
    if (!uiCamera || !IsTargetShown()) {
        // Marks the mesh dirty only on the change, so a mask without a target does not rebuild in
        // each update.
        if (_isValid) {
            _isValid = false;
            SetVerticesDirty();
        }
        return;
    }
    // Comes before the comparison below, so a target that returns at its old place and size still
    // gets its mesh back.
    if (!_isValid) {
        _isValid = true;
        SetVerticesDirty();
    }
    const Vector3 position = targetRectTransform->GetPosition();
    const Vector2 size = targetRectTransform->GetRect().GetSize();
    if (position == _targetPosition && size == _targetSize) {
        return;
    }
    _targetPosition = position;
    // Goes through the screen because the target may be drawn by another camera: out through the
    // target's, then in through the mask's.
    const Vector2 screenPoint =
        RectTransform::WorldToScreen(position, orignCamera ? orignCamera : uiCamera);
    // When the point cannot be converted, the last centre stays.
    _targetCenter = GetRectTransform().ScreenToLocal(screenPoint, uiCamera).value_or(_targetCenter);
    _targetSize = size;
    SetVerticesDirty();
}

void UIMask::OnPopulateMesh(MeshBuilder& builder) {
    if (!_isValid) {
        return;
    }
    const Vector2 size = GetRectTransform().GetRect().GetSize();
    const Vector2 pivot = GetRectTransform().GetPivot();
    // Edges relative to the pivot: 800 by 600 with a central pivot gives -400 to 400 and -300 to
    // 300. A 200 by 100 hole centred at (100, 0) then spans 0 to 200 and -50 to 50.
    const float L = -pivot.x * size.x, B = -pivot.y * size.y;
    const float R = (1 - pivot.x) * size.x, T = (1 - pivot.y) * size.y;
    const float l = _targetCenter.x - _targetSize.x * 0.5f;
    const float b = _targetCenter.y - _targetSize.y * 0.5f;
    const float r = _targetCenter.x + _targetSize.x * 0.5f;
    const float t = _targetCenter.y + _targetSize.y * 0.5f;
    // Four strips round the hole: left and right over the full height, then above and below it.
    const Vector2 corners[] = {{L, B}, {L, T}, {l, T}, {l, B}, {l, t}, {l, T}, {r, T}, {r, t},
                               {r, B}, {r, T}, {R, T}, {R, B}, {l, B}, {l, b}, {r, b}, {r, B}};
    const Color32 color = Color32::From(GetColor());
    for (const Vector2 corner : corners) {
        Vertex vertex;
        vertex.position = Vector3::FromXY(corner);
        vertex.color = color;
        builder.AddVertex(vertex);
    }
    // Corners come in fours, from bottom left by way of the top to bottom right, so two triangles
    // share a diagonal: the second strip uses 4, 5, 6 and 6, 7, 4. Reordering `corners` breaks
    // this.
    for (int strip = 0; strip < 16; strip += 4) {
        builder.AddTriangle(strip, strip + 1, strip + 2);
        builder.AddTriangle(strip + 2, strip + 3, strip);
    }
}

} // namespace UIExpand
