#pragma once

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Events/PointerEventData.h"

#include <optional>
#include <set>

inline namespace Engine {
class Camera;
class Tween;
} // namespace Engine

/// The world map's camera, which looks down at the ground plane y = 0 from a fixed pitch. It turns
/// the pointer events of an input surface (`touch`) into motion: one finger pans the map, two
/// fingers or the wheel zoom, first by the distance along the viewing axis and then by the field
/// of view, a released pan may glide on, and a tap that is no drag goes to the scripts. The point
/// looked at stays inside `viewBorder`, with `elasticity` to spare while a finger drags it.
///
/// Ground points come from the four corners where the view meets the ground, which are kept up to
/// date with every placement and every change of the field of view. A step whose ground points are
/// not finite (a camera on the ground sees no ground) changes nothing. A component of the scene, on
/// the camera's object; main thread.
class CameraController final : public Component {
    DECLARE_TYPE(CameraController, Component)

public:
    using ClickCallback = Callback<void(Ref<PointerEventData>)>;

    // Settings of the map's scene.

    /// The camera on the same object when unset.
    Handle<Camera> sceneCamera;
    /// The lowest resting and the highest field of view, in degrees.
    Vector2 fovSetting;
    /// The field of view springs back to fovSetting.x + fovOffset.
    float fovOffset = 0;
    /// The nearest and the farthest distance.
    Vector2 distSetting;
    /// Bounds of the point looked at: min x, min z, max x, max z.
    Vector4 viewBorder;
    bool canOperate = true;
    /// Ignores every zoom.
    bool lockY = false;
    /// Of a field-of-view tween that is given no time.
    float defaultTime = 0.3f;
    /// World units by which a drag may carry the point looked at past its bounds.
    float elasticity = 0.3f;
    /// Only x and z change.
    Vector3 lookAt;
    /// From the point looked at, along the viewing axis.
    float cameraDist = 79;
    /// Seconds of an eased move.
    float moveLerp = 0.07f;
    bool inertia = false;
    /// Caps the glide's speed, as a share of the ground that the screen's span covers.
    float maxInertia = 0.1f;
    /// In world units: a shorter last step starts no glide.
    float inertiaThreshold = 0.1f;
    /// The last pan step, x and z.
    Vector2 _inertiaSample;
    /// The glide's step each frame where the curve is 1.
    Vector2 _inertiaSpeed;
    float inertiaCoefficient = 0.7f;
    /// A factor over the seconds since release; the glide ends after its last key.
    AnimationCurve inertiaCurve;
    bool scrollAble = true;
    /// The surface whose pointer events drive the camera. Read once, at start.
    Handle<SceneObject> touch;

    /// A pan starts.
    Action OnBeginMove;
    /// Kept for the scripts; the camera never raises it.
    Action OnMove;
    /// A tap.
    ClickCallback OnClick;

    /// Takes the camera and listens to `touch`.
    void Start() override;
    /// The glide.
    void Update() override;

    /// Only x and z of `pos` count. Throws unless they are finite.
    void LookAt(Vector3 pos, bool isLerp = false);
    void StopInertia();

    void OnPointerDown(const Ref<PointerEventData>& e);
    void OnPointerUp(const Ref<PointerEventData>& e);
    /// Raises `OnClick`, unless the pointer was dragged more than 4 pixels.
    void OnPointerClick(const Ref<PointerEventData>& e);
    void OnBeginDrag(const Ref<PointerEventData>& e);
    /// Pans with one finger, pinches with two.
    void OnDrag(const Ref<PointerEventData>& e);
    void OnEndDrag(const Ref<PointerEventData>& e);
    /// The wheel, at the mouse.
    void OnScroll(const Ref<PointerEventData>& e);

    /// Up to fovSetting.y.
    void SetFov(float fov);
    /// Tweens the field of view over `time` (`defaultTime` for 0), then calls `callback`. Stops the
    /// eased move and any earlier field-of-view tween.
    void AutoFov(float fov, float time, Action callback = nullptr);
    /// Brings a narrower field of view back to fovSetting.x + fovOffset: over `time`, or at once
    /// when that is not positive.
    void RepairFov(float time);
    /// Eases the point looked at back inside its bounds.
    void ElasticBack();

private:
    /// What a zoom step may have to take back.
    struct Pose {
        float fov;
        float cameraDist;
        Vector3 lookAt;
        Vector3 position;
        Ref<Tween> fovTweener;
    };

    /// Takes the camera on the same object when none is set. Throws when there is none.
    Camera& TheCamera();
    void Listen();
    void UpdateViewVertex();
    /// The ground under a screen point, in pixels; none where the view has no depth.
    std::optional<Vector3> SceneToWorld(Vector2 s) const;
    void UpdateCameraPos(bool isLerp);
    /// Moves the point looked at by `g0 - g1` on the ground and places the camera there at once.
    /// Returns false, and moves nothing, when that would take it out of the finite numbers.
    bool Shift(Vector3 g0, Vector3 g1);
    void CameraMove(Vector2 position);
    /// Whether no glide started.
    bool CameraMoveEnd(Vector2 position);
    void UpdateInertia();
    void ClearPinch();
    void CalcZoom(Vector2 p1, Vector2 p2);
    void DoZoomOut(Vector2 c, float z);
    void DoZoomIn(Vector2 c, float z);
    /// Keeps the ground point under `c` where it was, `g0`; puts `before` back when there is no
    /// such point.
    void HoldUnder(Vector2 c, Vector3 g0, const Pose& before);
    Pose GetPose();

    bool isDrag = false;
    Vector2 _lastPos;
    Vector3 _farLeftBottom;
    Vector3 _farLeftTop;
    Vector3 _farRightBotoom;
    Vector3 _farRightTop;
    /// Of the view's near and far edge from the vertical, in degrees.
    float lowAngle = 0;
    float highAngle = 0;
    Ref<Tween> followTweener;
    Ref<Tween> fovTweener;
    float _inertiaTimer = 0;
    Vector2 _oldPosition1;
    Vector2 _oldPosition2;
    std::set<int> touchDataMap;
};

/// Asks the camera on its object for a depth texture, from its start. Main thread.
class CameraDepthTexture final : public Component {
    DECLARE_TYPE(CameraDepthTexture, Component)

public:
    void Start() override;

    void EnableDetpth();
    void DisableDetpth();

private:
    Camera& TheCamera();

    Handle<Camera> sceneCamera;
};
