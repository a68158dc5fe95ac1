/*
 * Scrolls content inside a view by shifting its anchored position, in answer to drags, the wheel,
 * inertia and direct calls. Every rule about edges works on a Frame, which GetFrame measures in
 * the view's space. Drags and the wheel move the content through MoveContent as their events come
 * in. LateUpdate first settles the layout, then either measures the speed of a drag or lets the
 * content coast on the velocity it left, and last announces a changed frame.
 */
#include "Engine/UI/ScrollRect.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/CanvasContents.h"
#include "Engine/UI/Layout/Layout.h"

#include <algorithm>

inline namespace Engine {

namespace {

/// Less than this is rounding.
constexpr float tolerance = 0.01f;
// In units a second. Decay only multiplies the speed and would never bring it to zero by itself.
constexpr float restingSpeed = 1;

/// How far the content follows a pull past the edge: half of it at first, and never a whole view.
float Stretch(float pull, float viewSize) {
    // A pull of 100 on a view of 200 gives 100 * 200 / 500 = 40. The test for zero avoids 0 / 0 on
    // a view without size.
    return pull == 0 ? 0 : pull * viewSize / (2 * viewSize + std::abs(pull));
}

/// The pull that gives a stretch.
float Unstretch(float stretch, float viewSize) {
    // Inverts Stretch: 40 on a view of 200 gives 400 * 40 / 160 = 100. A stretch of nearly the
    // whole view or more has no usable inverse and is returned as it is.
    const float slack = viewSize - std::abs(stretch);
    return slack > 1 ? 2 * viewSize * stretch / slack : stretch;
}

} // namespace

DEFINE_TYPE(ScrollRect) {
    table.Field<&ScrollRect::content>("content")
        .Field<&ScrollRect::viewport>("viewport")
        .Field<&ScrollRect::horizontal>("horizontal")
        .Field<&ScrollRect::vertical>("vertical")
        .Field<&ScrollRect::movementType>("movementType")
        .Field<&ScrollRect::elasticity>("elasticity")
        .Field<&ScrollRect::inertia>("inertia")
        .Field<&ScrollRect::decelerationRate>("decelerationRate")
        .Field<&ScrollRect::scrollSensitivity>("scrollSensitivity")
        .Callbacks<&ScrollRect::onValueChanged>();
}

// Negative for a gap at the low edge, positive for one at the high edge. With the view at 0 to 100
// and content at 0 to 300, a shift of 20 gives -20. GetFrame makes the content at least as large
// as the view, so a shift cannot open both gaps.
float ScrollRect::Frame::GetOvershoot(int axis, float shift) const {
    const float back = view.GetMin()[axis] - (content.GetMin()[axis] + shift);
    const float forth = view.GetMax()[axis] - (content.GetMax()[axis] + shift);
    return back < -tolerance ? back : forth > tolerance ? forth : 0;
}

Vector2 ScrollRect::GetNormalizedPosition() const {
    Vector2 position;
    if (content) {
        const Frame frame = GetFrame();
        const Vector2 hidden = frame.content.GetSize() - frame.view.GetSize();
        const Vector2 passed = frame.view.GetMin() - frame.content.GetMin();
        for (const int axis : {0, 1}) {
            // Content at -50 to 250 behind a view at 0 to 100 gives 50 / 200 = 0.25. Stretched
            // content gives values outside 0 to 1.
            position[axis] = hidden[axis] > tolerance ? passed[axis] / hidden[axis] : 0;
        }
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    ScrollTo(0, position.x);
    ScrollTo(1, position.y);
}

void ScrollRect::OnInitializePotentialDrag(const Ref<PointerEventData>& event) {
    if (Accepts(*event)) {
        StopMovement();
    }
}

void ScrollRect::OnBeginDrag(const Ref<PointerEventData>& event) {
    const auto pointer = GetViewRect().ScreenToLocal(event->position, event->GetPressEventCamera());
    if (!Accepts(*event) || !pointer) {
        return;
    }
    // TrackVelocity measures from here, so movement before the drag does not count towards the
    // throw.
    lastPosition = content->GetAnchoredPosition();
    drag = {event->pointerId, *pointer, lastPosition};
    if (movementType == ScrollMovement::Elastic) {
        // Caught while it springs back, it goes on from the pull that would have put it there.
        const Frame frame = GetFrame();
        for (const int axis : {0, 1}) {
            const float stretch = frame.GetOvershoot(axis);
            // Content 40 past the low edge of a view of 200 has a stretch of -40 and a pull of
            // -100, so the start moves on by 60. OnDrag then stretches that pull back to 40, and
            // the content does not jump when caught.
            drag->contentStart[axis] += stretch - Unstretch(stretch, frame.view.GetSize()[axis]);
        }
    }
}

void ScrollRect::OnDrag(const Ref<PointerEventData>& event) {
    const auto pointer = GetViewRect().ScreenToLocal(event->position, event->GetPressEventCamera());
    if (Accepts(*event) && pointer && drag && drag->pointerId == event->pointerId) {
        // Reckoned from the start of the drag and not from the last event, so repeated events add
        // nothing up.
        const Vector2 wanted = drag->contentStart + *pointer - drag->pointerStart;
        MoveContent(wanted - content->GetAnchoredPosition(), movementType);
    }
}

void ScrollRect::OnEndDrag(const Ref<PointerEventData>& event) {
    if (event->IsPrimary()) {
        // The velocity stays, and the next LateUpdate coasts on it.
        drag.reset();
    }
}

void ScrollRect::OnScroll(const Ref<PointerEventData>& event) {
    Vector2 notches = -event->scrollDelta;
    if (!Accepts(*event) || notches * scrollSensitivity == Vector2()) {
        return;
    }
    // A view that only scrolls sideways takes the ordinary wheel too.
    if (!vertical && notches.x == 0) {
        notches.x = -notches.y;
    }
    const bool hasEdges = movementType != ScrollMovement::Unrestricted;
    StopMovement();
    // The wheel stops dead at an edge even when the movement is elastic.
    MoveContent(notches * scrollSensitivity, hasEdges ? ScrollMovement::Clamped : movementType);
}

void ScrollRect::LateUpdate() {
    // The frame is only right once queued layout changes have reached the rectangles.
    Layout::RebuildQueued();
    if (!content) {
        return;
    }
    // TrackVelocity divides by the time.
    if (const float seconds = Time::GetUnscaledDeltaTime(); seconds > 0) {
        drag ? TrackVelocity(seconds) : Coast(seconds);
    }
    Announce();
}

void ScrollRect::OnEnable() {
    CanvasContents::Invalidate();
}

void ScrollRect::OnDisable() {
    CanvasContents::Invalidate();
    drag.reset();
    StopMovement();
}

// Handlers dereference the content only after this has confirmed it.
bool ScrollRect::Accepts(const PointerEventData& event) const {
    return event.IsPrimary() && IsActiveAndEnabled() && content;
}

ScrollRect::Frame ScrollRect::GetFrame() const {
    const RectTransform& view = GetViewRect();
    const Rect own = content->GetRectIn(view);
    const Vector2 size = Vector2::Max(own.GetSize(), view.GetRect().GetSize());
    // Content 40 wide at 10, with its pivot at 0.5, in a view of 100 grows by 60 and then starts
    // at 10 - 30 = -20.
    const Vector2 min = own.GetMin() - Vector2::Scale(size - own.GetSize(), content->GetPivot());
    return {view.GetRect(), Rect::FromPositionSize(min, size)};
}

void ScrollRect::ScrollTo(int axis, float position) {
    Layout::RebuildQueued();
    if (!content) {
        return;
    }
    const Frame frame = GetFrame();
    const float hidden = (frame.content.GetSize() - frame.view.GetSize())[axis];
    Vector2 shift;
    // With content at 0 to 300, a view at 0 to 100 and a position of 0.25, the shift is 0 - 0.25 *
    // 200 = -50. The position is not clamped, and switched-off axes move too.
    shift[axis] = (frame.view.GetMin() - frame.content.GetMin())[axis] - position * hidden;
    velocity[axis] = 0;
    if (shift.IsFinite()) {
        content->SetAnchoredPosition(content->GetAnchoredPosition() + shift);
    }
}

void ScrollRect::MoveContent(Vector2 shift, ScrollMovement edges) {
    const Frame frame = GetFrame();
    for (const int axis : {0, 1}) {
        const float overshoot = frame.GetOvershoot(axis, shift[axis]);
        if (!Scrolls(axis)) {
            shift[axis] = 0;
        } else if (edges == ScrollMovement::Clamped) {
            shift[axis] += overshoot;
        } else if (edges == ScrollMovement::Elastic) {
            // Takes off the whole overshoot and gives back its stretched part, so the shift must
            // come from the raw pull.
            shift[axis] += overshoot - Stretch(overshoot, frame.view.GetSize()[axis]);
        }
    }
    if (shift.IsFinite()) {
        content->SetAnchoredPosition(content->GetAnchoredPosition() + shift);
    }
}

void ScrollRect::Coast(float seconds) {
    const Frame frame = GetFrame();
    const Vector2 shift{CoastAlong(0, frame, seconds), CoastAlong(1, frame, seconds)};
    // CoastAlong has already dealt with the edges.
    MoveContent(shift, ScrollMovement::Unrestricted);
}

float ScrollRect::CoastAlong(int axis, const Frame& frame, float seconds) {
    float& speed = velocity[axis];
    if (!Scrolls(axis) || !std::isfinite(speed)) {
        return speed = 0;
    }
    const float stretch = movementType == ScrollMovement::Elastic ? frame.GetOvershoot(axis) : 0;
    if (stretch != 0) {
        // Springs towards the edge and updates the velocity through the reference. The last 0.1
        // units are covered in one step.
        const float shift = SmoothDamp(0, stretch, speed, elasticity, INFINITY, seconds);
        if (std::abs(stretch - shift) > 10 * tolerance) {
            return shift;
        }
        speed = 0;
        return stretch;
    }

    // A power of the time makes the decay independent of the frame rate: at 0.135, a speed of 100
    // is 13.5 after a second.
    speed *= inertia ? std::pow(Clamp01(decelerationRate), seconds) : 0;
    const float shift = speed * seconds;
    const float excess =
        movementType == ScrollMovement::Clamped ? frame.GetOvershoot(axis, shift) : 0;
    if (excess != 0 || std::abs(speed) < restingSpeed) {
        speed = 0;
    }
    // The excess puts clamped content exactly on the edge, also when a resize and not the speed
    // opened the gap.
    return shift + excess;
}

void ScrollRect::TrackVelocity(float seconds) {
    // Smoothed over about a tenth of a second, so that one uneven frame does not decide the throw.
    const Vector2 position = content->GetAnchoredPosition();
    const Vector2 measured = (position - std::exchange(lastPosition, position)) / seconds;
    velocity = inertia ? Vector2::Lerp(velocity, measured, seconds * 10) : Vector2();
}

void ScrollRect::Announce() {
    // Starts out empty, so the first late update with content raises the event too.
    if (Change(announcedFrame, GetFrame())) {
        onValueChanged->Invoke(GetNormalizedPosition());
    }
}

} // namespace Engine
