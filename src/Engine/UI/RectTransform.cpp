/*
 * Derives a rectangle and a local position from the anchors, the pivot and the parent's rectangle.
 * Changes to those inputs end in `Refresh`; if the rectangle comes out different, `AnnounceRect`
 * refreshes the children, which repeats the process down the tree, then marks the layout and tells
 * the components. The other methods read the result: corners, bounds in another space, and
 * conversions from the screen, which go through `Intersect`.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/CanvasContents.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Snapshot.h"
#include "Engine/UI/UIComponent.h"

inline namespace Engine {

namespace {

/// How far in front of an overlay a line of sight starts.
constexpr float overlayEyeDistance = 1e6f;

} // namespace

DEFINE_TYPE(RectTransform) {
    table.Field<&RectTransform::anchorMin>("anchorMin")
        .Field<&RectTransform::anchorMax>("anchorMax")
        .Field<&RectTransform::pivot>("pivot")
        .Field<&RectTransform::anchoredPosition>("anchoredPosition")
        .Field<&RectTransform::sizeDelta>("sizeDelta");
}

RectTransform* RectTransform::Of(const SceneObject& object) {
    return Of(&object.GetTransform());
}

RectTransform* RectTransform::Of(Transform* transform) {
    return transform && transform->GetType().IsA(staticType)
               ? static_cast<RectTransform*>(transform)
               : nullptr;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Both anchors are written before the one refresh, so nobody sees a rectangle made from one
    // old and one new anchor.
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

Vector3 RectTransform::GetAnchoredPosition3D() const {
    return Vector3::FromXY(anchoredPosition, GetLocalPosition().z);
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    // z goes first because `SetAnchoredPosition` keeps the local z that it finds, and does nothing
    // at all when x and y are unchanged.
    StoreLocalPosition(Vector3::FromXY(GetLocalPosition().XY(), value.z));
    SetAnchoredPosition(value.XY());
}

Vector2 RectTransform::GetOffsetMin() const {
    // With anchored position 10, size delta 100 and pivot 0.5, this offset is -40 and the one from
    // `GetOffsetMax` is 60.
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectTransform::GetOffsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
}

void RectTransform::SetSize(int axis, float size) {
    Vector2 delta = sizeDelta;
    // Only the part beyond the anchors' span is stored: a size of 200 over a span of 300 gives a
    // delta of -100.
    delta[axis] = size - GetAnchorSpan().GetSize()[axis];
    SetSizeDelta(delta);
}

void RectTransform::SetLocalPosition(Vector3 position) noexcept {
    // The reverse of the sum in `Refresh`. The rectangle is relative to the pivot and does not
    // depend on the position, so there is nothing to announce.
    anchoredPosition = position.XY() - GetReferencePoint(GetAnchorSpan());
    StoreLocalPosition(position);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const auto [right, top] = rect.GetMax();
    return {{{rect.x, rect.y}, {rect.x, top}, {right, top}, {right, rect.y}}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array corners = GetLocalCorners();
    for (Vector3& corner : corners) {
        corner = TransformPoint(corner);
    }
    return corners;
}

Rect RectTransform::GetRectIn(const Transform& space) const {
    // No further up than needed, so that rounding does not depend on where the canvas is.
    std::array corners = GetLocalCorners();
    const Transform* at = this;
    for (; at && at != &space; at = at->GetParent().Get()) {
        for (Vector3& corner : corners) {
            // One step from a transform's local space to its parent's: scale, then rotate, then
            // move.
            corner = at->GetLocalPosition() +
                     at->GetLocalRotation() * Vector3::Scale(corner, at->GetLocalScale());
        }
    }
    // Starts inside out, so that the first corner sets both bounds.
    Vector2 min{INFINITY, INFINITY};
    Vector2 max = -min;
    for (const Vector3 corner : corners) {
        // `at` is null when the walk went past the root without meeting `space`. The corners are
        // in world space then and still have to be brought into it.
        const Vector2 point = (at ? corner : space.InverseTransformPoint(corner)).XY();
        min = Vector2::Min(min, point);
        max = Vector2::Max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

std::optional<Vector2> RectTransform::Intersect(const Ray& ray) const {
    // Solves origin + distance * direction = pivot + x * right + y * up by Cramer's rule.
    const Matrix4x4& toWorld = GetLocalToWorldMatrix();
    const Vector3 right = toWorld.GetColumn(0).XYZ();
    const Vector3 up = toWorld.GetColumn(1).XYZ();
    const Vector3 normal = Vector3::Cross(right, up);
    const Vector3 offset = ray.origin - toWorld.GetPosition();
    // Zero for a ray parallel to the plane. The divisions below then give infinities or NaN, which
    // the last line turns into no answer.
    const float determinant = Vector3::Dot(normal, ray.direction);
    const float distance = -Vector3::Dot(normal, offset) / determinant;
    const Vector2 point = Vector2{Vector3::Dot(Vector3::Cross(up, ray.direction), offset),
                                  Vector3::Dot(Vector3::Cross(ray.direction, right), offset)} /
                          determinant;
    // A negative distance means that the plane lies behind the ray's origin. NaN fails the
    // comparison as well.
    return distance >= 0 && point.IsFinite() ? std::optional(point) : std::nullopt;
}

Ray RectTransform::GetLineOfSight(Vector2 point, const Handle<Camera>& camera) {
    // Without a camera the ray runs straight along z from far in front, so that a rectangle at z =
    // -500 is still ahead of its start.
    return camera ? camera->ScreenPointToRay(point)
                  : Ray(Vector3::FromXY(point, -overlayEyeDistance), Vector3::Forward());
}

Vector2 RectTransform::WorldToScreen(Vector3 point, const Handle<Camera>& camera) {
    return (camera ? camera->WorldToScreenPoint(point) : point).XY();
}

std::optional<Vector3> RectTransform::ScreenToWorld(Vector2 point,
                                                    const Handle<Camera>& camera) const {
    const std::optional<Vector2> local = ScreenToLocal(point, camera);
    return local ? std::optional(TransformPoint(Vector3::FromXY(*local))) : std::nullopt;
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 point,
                                                    const Handle<Camera>& camera) const {
    return Intersect(GetLineOfSight(point, camera));
}

bool RectTransform::ContainsScreenPoint(Vector2 point, const Handle<Camera>& camera) const {
    const std::optional<Vector2> local = ScreenToLocal(point, camera);
    // Tested in local space, so a rotated or scaled rectangle is matched by its true outline and
    // not by its upright bounds.
    return local && rect.Contains(*local);
}

void RectTransform::OnFieldsSet() {
    Transform::OnFieldsSet();
    // The rectangle is not in the field table, so it has to be derived again from the fields that
    // are.
    Refresh();
}

void RectTransform::OnEnable() {
    Layout::MarkDirty(*this);
}

void RectTransform::OnDisable() {
    Layout::MarkDirty(*this);
}

void RectTransform::OnTransformChildrenChanged() {
    CanvasContents::Invalidate();
    // A group on this object measures its children, so a changed list can change what it asks for
    // and where it places them.
    Layout::MarkDirty(*this);
}

void RectTransform::Set(Vector2& field, Vector2 value) {
    if (!field.Equals(value)) {
        field = value;
        Refresh();
    }
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The delta comes first, as the position is computed from it. Offsets of -40 and 60 give a
    // delta of 100 and, with pivot 0.5, a position of 10.
    sizeDelta = max - min;
    anchoredPosition = min + Vector2::Scale(sizeDelta, pivot);
    Refresh();
}

Rect RectTransform::GetAnchorSpan() const {
    const RectTransform* const parent = Of(GetParentTransform());
    if (!parent) {
        // Under a plain transform or at the root the span is empty: the anchors have no effect,
        // and the size is the size delta alone.
        return {};
    }
    const Vector2 size = parent->rect.GetSize();
    // A parent from -200 to 200 with anchors 0.25 and 0.75 gives a span that starts at -100 and is
    // 200 wide.
    return Rect::FromPositionSize(parent->rect.GetMin() + Vector2::Scale(size, anchorMin),
                                  Vector2::Scale(size, anchorMax - anchorMin));
}

Vector2 RectTransform::GetReferencePoint(const Rect& span) const {
    return span.GetMin() + Vector2::Scale(span.GetSize(), pivot);
}

void RectTransform::Refresh() {
    const Rect span = GetAnchorSpan();
    const Vector2 position = GetReferencePoint(span) + anchoredPosition;
    // Anchors place x and y only, so z is carried over. The position is stored before the
    // announcement, so hooks that run from there find it up to date.
    StoreLocalPosition(Vector3::FromXY(position, GetLocalPosition().z));

    const Vector2 size = span.GetSize() + sizeDelta;
    // The pivot is the local origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    const Rect fitted = Rect::FromPositionSize(Vector2() - Vector2::Scale(size, pivot), size);
    // The new rectangle is in place before anyone is told, because the children read it in
    // `GetAnchorSpan`. An equal one stops here, so merely moving a parent does not refresh
    // everything below it.
    if (std::exchange(rect, fitted) != fitted) {
        AnnounceRect();
    }
}

void RectTransform::AnnounceRect() {
    const SceneObject& object = GetSceneObject();
    // By index: a child's hooks may change the list.
    for (std::size_t i = 0; i < object.GetChildren().size(); ++i) {
        if (RectTransform* const child = Of(*object.GetChildren()[i])) {
            // Goes down the tree before this object's own components are told, so their hooks find
            // the child rectangles already current.
            child->Refresh();
        }
    }
    Layout::MarkDirty(*this);
    if (object.HasKind(uiKind)) {
        Snapshot<UIComponent>(object).ForEach([](UIComponent& each) { each.OnRectChanged(); });
    }
}

} // namespace Engine
