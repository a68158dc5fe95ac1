/*
 * Turns pointer events into a view of the ground plane. The listeners change `lookAt`,
 * `cameraDist` or the field of view; `UpdateCameraPos` clamps the first two and places the camera,
 * and `UpdateViewVertex` then recomputes the ground corners. `SceneToWorld` reads those corners to
 * turn the next screen point into a ground point, so whatever moves the camera or changes its
 * field of view has to refresh them before the next conversion. A released pan hands its last step
 * to `UpdateInertia`, which runs each frame. A second, small component at the end switches the
 * depth texture of its camera.
 */
#include "GamePlay/WorldMap/CameraController.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "GamePlay/Facade/GameHelper.h"
#include "GamePlay/Widgets/EventTriggerListener.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

/// A drag that ends farther than this from its press is no tap.
constexpr float tapPixels = 4;
/// A smaller change of the distance between two fingers is no pinch.
constexpr float pinchPixels = 0.0001f;
/// The wheel spreads two virtual fingers, so far either side of the mouse.
constexpr float wheelFingerPixels = 20;
// Pixels that each virtual finger moves per unit of the wheel axis. An axis value of 0.1 moves
// each by 1 pixel, so the spread grows from 40 to 42 and the zoom ratio is 42 / 40 = 1.05.
constexpr float wheelFactor = 10;

using Handler = void (CameraController::*)(const Ref<PointerEventData>&);

/// A listener that ends with the camera.
EventTriggerListener::Listener Calling(CameraController* camera, Handler handler) {
    // Subscribe only to event types that carry `PointerEventData`, since the handler gets the
    // result of this cast whatever the event was.
    return {camera, [camera, handler](Ref<BaseEventData> event) {
                (camera->*handler)(event.As<PointerEventData>());
            }};
}

} // namespace

// The strings are separate from the member names, so renaming a member does not rename its entry.
// The corners, the tweens and the pinch state are left out.
DEFINE_TYPE(CameraController) {
    table.Field<&CameraController::sceneCamera>("sceneCamera")
        .Field<&CameraController::fovSetting>("fovSetting")
        .Field<&CameraController::fovOffset>("fovOffset")
        .Field<&CameraController::distSetting>("distSetting")
        .Field<&CameraController::viewBorder>("viewBorder")
        .Field<&CameraController::canOperate>("canOperate")
        .Field<&CameraController::lockY>("lockY")
        .Field<&CameraController::defaultTime>("defaultTime")
        .Field<&CameraController::elasticity>("elasticity")
        .Field<&CameraController::lookAt>("lookAt")
        .Field<&CameraController::cameraDist>("cameraDist")
        .Field<&CameraController::moveLerp>("moveLerp")
        .Field<&CameraController::inertia>("inertia")
        .Field<&CameraController::maxInertia>("maxInertia")
        .Field<&CameraController::inertiaThreshold>("inertiaThreshold")
        .Field<&CameraController::_inertiaSample>("_inertiaSample")
        .Field<&CameraController::_inertiaSpeed>("_inertiaSpeed")
        .Field<&CameraController::inertiaCoefficient>("inertiaCoefficient")
        .Field<&CameraController::inertiaCurve>("inertiaCurve")
        .Field<&CameraController::scrollAble>("scrollAble")
        .Field<&CameraController::touch>("touch")
        .Callbacks<&CameraController::OnBeginMove, &CameraController::OnMove,
                   &CameraController::OnClick>();
}

void CameraController::Start() {
    // A missing camera is no error here: the events are still hooked up, and `TheCamera` searches
    // again at the first use.
    if (!sceneCamera) {
        sceneCamera = GetComponent<Camera>();
    }
    // Until the first placement the corners would be those of no view at all.
    if (sceneCamera) {
        UpdateViewVertex();
    }
    Listen();
}

void CameraController::Listen() {
    if (!touch) {
        return;
    }
    using Type = EventTriggerType;
    // One row for each event type; a new gesture needs a row here and a handler of the same
    // signature.
    const std::pair<Type, Handler> handlers[] = {
        {Type::PointerDown, &CameraController::OnPointerDown},
        {Type::PointerUp, &CameraController::OnPointerUp},
        {Type::PointerClick, &CameraController::OnPointerClick},
        {Type::BeginDrag, &CameraController::OnBeginDrag},
        {Type::Drag, &CameraController::OnDrag},
        {Type::EndDrag, &CameraController::OnEndDrag},
        {Type::Scroll, &CameraController::OnScroll},
    };
    for (const auto& [type, handler] : handlers) {
        EventTriggerListener::AddEvent(touch, type, Calling(this, handler));
    }
}

void CameraController::Update() {
    UpdateInertia();
}

// The check comes before any assignment, so a throw leaves the view as it was. A glide under way
// is not stopped: it goes on from the new point.
void CameraController::LookAt(Vector3 pos, bool isLerp) {
    if (!std::isfinite(pos.x) || !std::isfinite(pos.z)) {
        throw std::invalid_argument("the camera cannot look at a point that is not finite");
    }
    lookAt.x = pos.x;
    lookAt.z = pos.z;
    UpdateCameraPos(isLerp);
}

// The timer has to go back to 0 along with the speed, because `CameraMoveEnd` starts a glide
// without resetting it and the curve would otherwise be entered partway.
void CameraController::StopInertia() {
    _inertiaSample = {};
    _inertiaSpeed = {};
    _inertiaTimer = 0;
}

// A press catches the map: both the eased move and the glide end under the finger. A field-of-view
// tween runs on.
void CameraController::OnPointerDown(const Ref<PointerEventData>& e) {
    touchDataMap.insert(e->pointerId);
    Tweens::KillAndClear(followTweener);
    StopInertia();
}

void CameraController::OnPointerUp(const Ref<PointerEventData>& e) {
    touchDataMap.erase(e->pointerId);
}

// A press at (100, 100) released at (103, 102) has moved about 3.6 pixels and still counts as a
// tap. `canOperate` is not asked, so taps are reported while panning is off.
void CameraController::OnPointerClick(const Ref<PointerEventData>& e) {
    if (e->dragging && Vector2::Distance(e->pressPosition, e->position) > tapPixels) {
        return;
    }
    OnClick(e);
}

void CameraController::OnBeginDrag(const Ref<PointerEventData>& e) {
    // Both counts must agree on two fingers. The set knows the pointers pressed on the surface,
    // the input knows all touches on the screen, so a second finger resting outside the surface
    // does not block a pan.
    if (touchDataMap.size() >= 2 && Input::GetTouchCount() > 1) {
        return;
    }
    if (canOperate) {
        isDrag = true;
        _lastPos = e->position;
        StopInertia();
        OnBeginMove();
    }
}

void CameraController::OnDrag(const Ref<PointerEventData>& e) {
    if (touchDataMap.size() < 2 || Input::GetTouchCount() < 2) {
        // False when the drag began with two fingers or while `canOperate` was off; such a drag
        // never turns into a pan midway.
        if (isDrag) {
            CameraMove(e->position);
        }
        return;
    }
    const Touch first = Input::GetTouch(0);
    const Touch second = Input::GetTouch(1);
    // Each finger may raise its own drag event in a frame. The second call then sees the positions
    // that `CalcZoom` has just stored, a ratio of 1, and zooms no further.
    if (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved) {
        CalcZoom(first.position, second.position);
    }
}

// `CameraMoveEnd` clears `isDrag` first, so the eased placement clamps without the elastic margin
// and pulls an overdragged map back to its border. With a glide started, `UpdateInertia` does the
// placing.
void CameraController::OnEndDrag(const Ref<PointerEventData>& e) {
    ClearPinch();
    if (CameraMoveEnd(e->position)) {
        UpdateCameraPos(true);
    }
}

void CameraController::OnScroll(const Ref<PointerEventData>& /*e*/) {
    if (!scrollAble) {
        return;
    }
    const float w = GameHelper::GetScrollWheelAxis() * wheelFactor;
    const Vector2 m = Input::GetMousePosition();
    if (!canOperate || w == 0 || lockY) {
        return;
    }
    // The earlier positions are set by hand, so each wheel event is a whole pinch of its own
    // around the mouse, with no first step spent on taking a base.
    _oldPosition1 = {m.x - wheelFingerPixels, m.y};
    _oldPosition2 = {m.x + wheelFingerPixels, m.y};
    CalcZoom({m.x - wheelFingerPixels - w, m.y}, {m.x + wheelFingerPixels + w, m.y});
}

// Only the upper limit is applied. A zoom in may go below fovSetting.x for a moment, and
// `RepairFov` brings it back.
void CameraController::SetFov(float fov) {
    TheCamera().fieldOfView = std::min(fov, fovSetting.y);
    UpdateViewVertex();
}

void CameraController::AutoFov(float fov, float time, Action callback) {
    Tweens::KillAndClear(followTweener);
    Tweens::KillAndClear(fovTweener);
    const float seconds = time == 0 ? defaultTime : time;
    fovTweener = Own(Tweens::Value(TheCamera().fieldOfView, fov, seconds,
                                   {this, [this](float value) { SetFov(value); }})
                         ->OnComplete({this, [this, fov, callback] {
                                           // Sets the exact end value before the callback runs, so
                                           // the callback finds the final field of view and
                                           // matching corners.
                                           SetFov(fov);
                                           callback();
                                       }}));
}

// Only ever widens. With fovSetting.x = 30 and fovOffset = 5, a field of view of 32 goes to 35,
// and one of 40 stays.
void CameraController::RepairFov(float time) {
    const float target = fovSetting.x + fovOffset;
    if (TheCamera().fieldOfView >= target) {
        return;
    }
    if (time > 0) {
        AutoFov(target, time);
    } else {
        SetFov(target);
    }
}

void CameraController::ElasticBack() {
    UpdateCameraPos(true);
}

Camera& CameraController::TheCamera() {
    if (!sceneCamera) {
        sceneCamera = GetComponent<Camera>();
    }
    return *sceneCamera;
}

// Angles are measured from the vertical. With a pitch of 60 and a field of view of 30, h is 15,
// the near edge lies at 15 degrees and the far edge at 45; from a height of 100 they meet the
// ground about 26.8 and 100 units ahead.
void CameraController::UpdateViewVertex() {
    const Transform& eye = GetTransform();
    const Vector3 p = eye.GetLocalPosition();
    const Vector3 angles = eye.GetLocalEulerAngles();
    const Quaternion yaw = Quaternion::Euler(0, angles.y, 0);
    const Camera& camera = TheCamera();
    const float h = camera.fieldOfView / 2;
    // A ray of length L in the middle of an edge reaches L · cos(h) deep along the axis, where the
    // view is L · cos(h) · tan(h) · aspect wide to each side. That is L · sin(h) · aspect, hence
    // the sine.
    const float halfWidth = camera.GetAspect() * std::sin(ToRadians(h));
    lowAngle = 90 - angles.x - h;
    highAngle = 90 - angles.x + h;

    const float height = p.y;
    const auto corner = [&](float side, float angle) {
        const float ray = ToRadians(angle);
        return p + yaw * Vector3(side * (height / std::cos(ray)) * halfWidth, -height,
                                 height * std::tan(ray));
    };
    _farLeftBottom = corner(-1, lowAngle);
    _farRightBotoom = corner(1, lowAngle);
    _farLeftTop = corner(-1, highAngle);
    _farRightTop = corner(1, highAngle);
}

std::optional<Vector3> CameraController::SceneToWorld(Vector2 s) const {
    const float u = s.x / static_cast<float>(Screen::GetWidth());
    const float v = s.y / static_cast<float>(Screen::GetHeight());
    const float height = GetTransform().GetLocalPosition().y;
    // Screen height is mapped evenly onto the angle, not onto the ground. With edges at 15 and 45
    // degrees, the middle of the screen is 30 degrees; from a height of 100 and without yaw, k is
    // (57.7 - 26.8) / 73.2, about 0.42.
    const float g = lowAngle + (highAngle - lowAngle) * Clamp01(v);
    const float k = (height * std::tan(ToRadians(g)) - height * std::tan(ToRadians(lowAngle))) /
                    std::abs(_farLeftTop.z - _farLeftBottom.z);
    // A view without depth (a camera on the ground) gives 0 / 0.
    if (std::isnan(u) || std::isnan(v) || std::isnan(k)) {
        return std::nullopt;
    }
    const Vector3 left = Vector3::Lerp(_farLeftBottom, _farLeftTop, k);
    const Vector3 right = Vector3::Lerp(_farRightBotoom, _farRightTop, k);
    const Vector3 ground = Vector3::Lerp(left, right, u);
    return ground.IsFinite() ? std::optional(ground) : std::nullopt;
}

void CameraController::UpdateCameraPos(bool isLerp) {
    // With a left bound of 0 and an elasticity of 0.3, a drag to -5 stops at -0.3, and the first
    // placement after the release goes to 0.
    const float margin = isDrag ? elasticity : 0;
    lookAt.x = Clamp(lookAt.x, viewBorder.x - margin, viewBorder.z + margin);
    lookAt.z = Clamp(lookAt.z, viewBorder.y - margin, viewBorder.w + margin);
    cameraDist = Clamp(cameraDist, distSetting.x, distSetting.y);
    const Vector3 target = lookAt - GetTransform().GetForward() * cameraDist;
    if (!isLerp) {
        GetTransform().SetLocalPosition(target);
        UpdateViewVertex();
        return;
    }
    Tweens::KillAndClear(followTweener);
    const TweenCallback corners(this, &CameraController::UpdateViewVertex);
    // The corners are recomputed at each tween step, since a drag or zoom may ask for ground
    // points while the camera is still on its way.
    followTweener = Own(Tweens::LocalMove(&GetTransform(), target, moveLerp)
                            ->OnUpdate(corners)
                            ->OnComplete(corners));
}

bool CameraController::Shift(Vector3 g0, Vector3 g1) {
    // The camera moves against the finger: if the ground point under it goes from x = 10 to x =
    // 12, the point looked at moves by -2, which brings 10 back under the finger.
    const Vector3 step = g0 - g1;
    const Vector3 moved(lookAt.x + step.x, lookAt.y, lookAt.z + step.z);
    if (!moved.IsFinite()) {
        return false;
    }
    lookAt = moved;
    UpdateCameraPos(false);
    return true;
}

void CameraController::CameraMove(Vector2 position) {
    const std::optional<Vector3> g0 = SceneToWorld(_lastPos);
    const std::optional<Vector3> g1 = SceneToWorld(position);
    // Both points are taken from the same corners, before the shift changes them. After a failed
    // step `_lastPos` stays, so the next one measures from the last position that worked.
    if (g0 && g1 && Shift(*g0, *g1)) {
        _lastPos = position;
        _inertiaSample = {g0->x - g1->x, g0->z - g1->z};
    }
}

bool CameraController::CameraMoveEnd(Vector2 position) {
    isDrag = false;
    if (!inertia) {
        return true;
    }
    const std::optional<Vector3> last = SceneToWorld(_lastPos);
    const std::optional<Vector3> release = SceneToWorld(position);
    // A release on the ground point of the last pan step counts as a stop and starts no glide.
    if (!last || !release || *last == *release || _inertiaSample == Vector2()) {
        return true;
    }
    const float m = _inertiaSample.Magnitude();
    // The screen point (0, W) is meant, not (W, 0).
    const auto width = static_cast<float>(Screen::GetWidth());
    const std::optional<Vector3> origin = SceneToWorld({0, 0});
    const std::optional<Vector3> across = SceneToWorld({0, width});
    if (!origin || !across) {
        return true;
    }
    // On a landscape screen W / H is above 1 and is clamped, so this is the length of the view's
    // left edge on the ground, from near to far.
    const float span = Vector3::Distance(*origin, *across);
    // For a last step of (0.6, 0.8) the length is 1. With a span of 100 and the default settings
    // the cap is 10, so the speed is (0.6, 0.8) · 1 · 0.7 = (0.42, 0.56).
    _inertiaSpeed = m > inertiaThreshold ? _inertiaSample.Normalized() *
                                               std::min(span * maxInertia, m) * inertiaCoefficient
                                         : Vector2();
    _inertiaSample = {};
    return _inertiaSpeed == Vector2();
}

void CameraController::UpdateInertia() {
    if (!inertia || _inertiaSpeed == Vector2()) {
        return;
    }
    _inertiaTimer += Time::GetDeltaTime();
    const float c = std::max(inertiaCurve.Evaluate(_inertiaTimer), 0.0f);
    // A glide without a curve has nothing to go on.
    const std::vector<Keyframe>& keys = inertiaCurve.keys;
    // The negated test also ends the glide on a curve value that is no number. A curve that drops
    // to 0 ends it before its last key.
    if (!(c > 0) || keys.empty() || _inertiaTimer > keys.back().time) {
        StopInertia();
    } else {
        // A step a frame, whatever the frame lasts.
        lookAt.x += _inertiaSpeed.x * c;
        lookAt.z += _inertiaSpeed.y * c;
    }
    // `isDrag` is off by now, so a glide stops hard at the border. Each frame replaces the eased
    // move of the one before, and the last call settles the view.
    UpdateCameraPos(true);
}

void CameraController::ClearPinch() {
    _oldPosition1 = {};
    _oldPosition2 = {};
}

void CameraController::CalcZoom(Vector2 p1, Vector2 p2) {
    if (!canOperate || lockY) {
        return;
    }
    const Vector2 c = (p1 + p2) / 2;
    // Zero positions mean that no pinch is under way. The first step takes its own positions as
    // the base, giving equal distances and no zoom.
    if (_oldPosition1 == Vector2() || _oldPosition2 == Vector2()) {
        _oldPosition1 = p1;
        _oldPosition2 = p2;
    }
    const float d0 = Vector2::Distance(_oldPosition1, _oldPosition2);
    const float d1 = Vector2::Distance(p1, p2);
    if (d0 - d1 > pinchPixels) {
        DoZoomOut(c, d1 / d0);
    } else if (d0 - d1 < -pinchPixels) {
        DoZoomIn(c, d1 / d0);
    }
    _oldPosition1 = p1;
    _oldPosition2 = p2;
}

void CameraController::DoZoomOut(Vector2 c, float z) {
    const std::optional<Vector3> g0 = SceneToWorld(c);
    if (!g0) {
        return;
    }
    const Pose before = GetPose();
    // The reverse order of `DoZoomIn`: the field of view opens to its maximum first, and only then
    // does the camera back away. A ratio of 0.8 turns 40 degrees into 50.
    if (TheCamera().fieldOfView < fovSetting.y) {
        if (z != 0) {
            SetFov(TheCamera().fieldOfView / z);
        }
    } else if (cameraDist < distSetting.y) {
        cameraDist /= z;
        UpdateCameraPos(false);
    }
    HoldUnder(c, *g0, before);
}

void CameraController::DoZoomIn(Vector2 c, float z) {
    const std::optional<Vector3> g0 = SceneToWorld(c);
    if (!g0) {
        return;
    }
    // Taken before anything changes, because `HoldUnder` may have to undo the whole step,
    // including the tween that `RepairFov` starts.
    const Pose before = GetPose();
    if (cameraDist > distSetting.x) {
        cameraDist /= z;
        UpdateCameraPos(false);
    } else if (TheCamera().fieldOfView > fovSetting.x && z != 0) {
        SetFov(TheCamera().fieldOfView / z);
        RepairFov(defaultTime);
    }
    HoldUnder(c, *g0, before);
}

void CameraController::HoldUnder(Vector2 c, Vector3 g0, const Pose& before) {
    const std::optional<Vector3> g1 = SceneToWorld(c);
    if (g1 && Shift(g0, *g1)) {
        return;
    }
    // A different tween was started by this very step and would drive the restored field of view
    // away again.
    if (fovTweener != before.fovTweener) {
        Tweens::KillAndClear(fovTweener);
    }
    TheCamera().fieldOfView = before.fov;
    cameraDist = before.cameraDist;
    lookAt = before.lookAt;
    // The position is restored on its own rather than derived from `lookAt`, since during an eased
    // move the camera is not yet where `lookAt` and `cameraDist` put it.
    GetTransform().SetLocalPosition(before.position);
    UpdateViewVertex();
}

CameraController::Pose CameraController::GetPose() {
    return {TheCamera().fieldOfView, cameraDist, lookAt, GetTransform().GetLocalPosition(),
            fovTweener};
}

DEFINE_TYPE(CameraDepthTexture) {}

void CameraDepthTexture::Start() {
    sceneCamera = GetComponent<Camera>();
    EnableDetpth();
}

void CameraDepthTexture::EnableDetpth() {
    // Assigns the whole mode, replacing whatever was set on the camera before.
    TheCamera().depthTextureMode = DepthTextureMode::Depth;
}

void CameraDepthTexture::DisableDetpth() {
    TheCamera().depthTextureMode = DepthTextureMode::None;
}

// Searches when the handle is empty, so switching depth on or off also works before `Start`.
Camera& CameraDepthTexture::TheCamera() {
    if (!sceneCamera) {
        sceneCamera = GetComponent<Camera>();
    }
    return *sceneCamera;
}
