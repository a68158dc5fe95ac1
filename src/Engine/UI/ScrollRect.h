#pragma once

#include "Engine/UI/Events/EventHandlers.h"
#include "Engine/UI/Events/UIEvent.h"
#include "Engine/UI/UIComponent.h"

inline namespace Engine {

/// What happens at the edges: nothing, a stretch that springs back, or a stop.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };
ENUM_NAMES(ScrollMovement, Unrestricted, Elastic, Clamped);

/// Moves its content within its viewport, by dragging, inertia and the wheel. Pointers reach it
/// anywhere on its viewport, also between the pieces of its content. An axis that is switched off
/// is neither moved nor clamped. While disabled it ignores every event.
class ScrollRect : public UIComponent,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    DECLARE_TYPE(ScrollRect, UIComponent)

public:
    Handle<RectTransform> content;
    /// None stands for its own rectangle.
    Handle<RectTransform> viewport;

    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    /// About how many seconds it takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the speed that is left after a second.
    float decelerationRate = 0.135f;
    /// Units for a notch of the wheel.
    float scrollSensitivity = 30;

    /// Of the content, in units a second.
    Vector2 velocity;

    /// Raised from the late update, with the normalised position, when the content has moved or
    /// either rectangle has changed, whoever did it.
    const Ref<UIEvent<Vector2>> onValueChanged = MakeRef<UIEvent<Vector2>>();

    RectTransform& GetViewRect() const { return viewport ? *viewport : GetRectTransform(); }

    /// (0, 0) shows the content's bottom left, (1, 1) its top right. Setting it ends the inertia.
    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }

    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return drag.has_value(); }

    // Getting one drag event twice does no more than getting it once.
    void OnInitializePotentialDrag(const Ref<PointerEventData>& event) override;
    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;
    void OnScroll(const Ref<PointerEventData>& event) override;

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The view and the content, both in the view's space. Content that is smaller than the view
    /// counts as grown to its size about its pivot.
    struct Frame {
        Rect view;
        Rect content;

        /// How far the content, once moved by `shift`, would have to go back to cover the view.
        float GetOvershoot(int axis, float shift = 0) const;
        bool operator==(const Frame&) const = default;
    };

    struct Drag {
        int pointerId;
        Vector2 pointerStart;
        Vector2 contentStart;
    };

    bool Accepts(const PointerEventData& event) const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Frame GetFrame() const;
    void ScrollTo(int axis, float position);
    void MoveContent(Vector2 shift, ScrollMovement edges);
    void Coast(float seconds);
    float CoastAlong(int axis, const Frame& frame, float seconds);
    void TrackVelocity(float seconds);
    void Announce();

    std::optional<Drag> drag;
    Vector2 lastPosition;
    std::optional<Frame> announcedFrame;
};

} // namespace Engine
