#pragma once

#include "Engine/Math/Ray.h"
#include "Engine/Math/Rect.h"
#include "Engine/Scene/Transform.h"

#include <array>
#include <optional>

inline namespace Engine {

class Camera;

/// A transform with a rectangle, placed relative to its parent's. The anchors are two points of the
/// parent's rectangle, from 0 to 1; the rectangle is as large as the span between them plus the
/// size delta, and its pivot lies at the anchored position from the same point of that span.
///
/// The rectangle is always current: a change reaches the children before the call returns.
class RectTransform : public Transform {
    DECLARE_TYPE(RectTransform, Transform)

public:
    /// Null when the object has a plain transform.
    static RectTransform* Of(const SceneObject& object);
    /// Null also for no transform.
    static RectTransform* Of(Transform* transform);

    /// In local space, where the pivot is the origin.
    const Rect& GetRect() const { return rect; }

    Vector2 GetAnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { Set(anchorMin, value); }
    Vector2 GetAnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { Set(anchorMax, value); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 GetPivot() const { return pivot; }
    void SetPivot(Vector2 value) { Set(pivot, value); }
    Vector2 GetAnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { Set(anchoredPosition, value); }
    Vector3 GetAnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    Vector2 GetSizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { Set(sizeDelta, value); }

    /// From an anchor to the corner that belongs to it. Setting one leaves the other.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 value) { SetOffsets(value, GetOffsetMax()); }
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 value) { SetOffsets(GetOffsetMin(), value); }

    /// Sets the width (axis 0) or the height (axis 1), and keeps the anchors.
    void SetSize(int axis, float size);

    void SetLocalPosition(Vector3 position) noexcept override;

    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    /// The upright rectangle around this one in the local space of `space`.
    Rect GetRectIn(const Transform& space) const;

    /// Where the ray meets the rectangle's plane, in local space.
    std::optional<Vector2> Intersect(const Ray& ray) const;

    // `camera` is the one that draws the rectangle: none under an overlay canvas, whose world is
    // the screen. There is no answer when the line of sight misses the rectangle's plane.
    static Ray GetLineOfSight(Vector2 point, const Handle<Camera>& camera);
    static Vector2 WorldToScreen(Vector3 point, const Handle<Camera>& camera);
    std::optional<Vector3> ScreenToWorld(Vector2 point, const Handle<Camera>& camera) const;
    std::optional<Vector2> ScreenToLocal(Vector2 point, const Handle<Camera>& camera) const;
    bool ContainsScreenPoint(Vector2 point, const Handle<Camera>& camera) const;

    void OnFieldsSet() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;

protected:
    void OnParentChanged() override { Refresh(); }

private:
    void Set(Vector2& field, Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max);

    /// The part of the parent's rectangle between the anchors.
    Rect GetAnchorSpan() const;
    Vector2 GetReferencePoint(const Rect& span) const;
    void Refresh();
    void AnnounceRect();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
    Rect rect;
};

} // namespace Engine
