#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/UI/ScrollRect.h"

#include <array>

namespace UIExpand {

/// A scroll view that two fingers also zoom. One finger drags the content as usual; two pinch it,
/// scaling it about the point between them, a little past the allowed range, and once fewer than
/// two fingers touch the scale springs back into the range a step a frame.
///
/// A component of the scene, on the main thread, driven by pointer events and the frame. The zoom
/// and pointer-down handlers may destroy the view.
class ScaleableScrollRect : public ScrollRect, public IPointerDownHandler {
    DECLARE_TYPE(ScaleableScrollRect, ScrollRect)

public:
    using ZoomHandler = Callback<void(Vector3)>;
    using PointerDownHandler = Callback<void(Ref<PointerEventData>)>;

    /// Switches the wheel off: it neither scrolls nor zooms.
    void Awake() override;

    /// Moves the content's pivot (0 to 1 across it) and leaves the content where it stands.
    void SetPivot(Vector2 pivot);
    /// Multiplies the content's scale, within the range widened by `Threshold`, and reports it.
    void Zoom(float scaleMultiple);

    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;
    void OnScroll(const Ref<PointerEventData>& event) override;
    /// The spring-back, a step a frame whatever the frame's length.
    void Update() override;

    /// Between the fingers, in pixels, at the last pinch step; 0 until a pinch starts.
    float distance = 0;
    /// Scratch for the content's world corners.
    std::array<Vector3, 4> corners{};
    bool dragging = false;
    /// How far a pinch may pass the limits, as a share of them.
    float Threshold = 0.1f;
    /// The spring-back's step, as a share of the limit it returns to.
    float Rate = 0.01f;
    Vector3 MaxScaler{5, 5, 5};
    Vector3 MinScaler{1, 1, 1};
    ZoomHandler OnZoomHandler;
    PointerDownHandler OnPointerDownHandler;

private:
    /// One step of a pinch between the first two fingers.
    void Pinch(const PointerEventData& event);
    static float GetFingerDistance();
};

} // namespace UIExpand
