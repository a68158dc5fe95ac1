/*
 * Converts points between world, viewport and screen, and renders the scene as a camera sees it.
 * The conversions rest on GetHalfExtents, which gives the size of the view at a distance.
 * RenderAll sorts the enabled cameras by depth and passes them to Draw, while Render draws a
 * single camera at once. Draw runs the callbacks around collecting, clearing and painting, and
 * those callbacks may render further cameras, so a shared nesting count and a flag in each camera
 * bound the recursion.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

inline namespace Engine {

namespace {

/// A script that renders a new camera from each camera's callback must not overflow the stack.
constexpr int maxNesting = 8;
int nesting = 0;

std::vector<Camera*>& GetEnabledCameras() {
    return Immortal<std::vector<Camera*>>();
}

} // namespace

DEFINE_TYPE(Camera) {
    table.Field<&Camera::clearFlags>("clearFlags")
        .Field<&Camera::backgroundColor>("backgroundColor")
        .Field<&Camera::cullingMask>("cullingMask")
        .Field<&Camera::orthographic>("orthographic")
        .Field<&Camera::orthographicSize>("orthographicSize")
        .Field<&Camera::fieldOfView>("fieldOfView")
        .Field<&Camera::nearClipPlane>("nearClipPlane")
        .Field<&Camera::farClipPlane>("farClipPlane")
        .Field<&Camera::depth>("depth")
        .Field<&Camera::depthTextureMode>("depthTextureMode");
}

Handle<Camera> Camera::GetMain() {
    for (Camera* camera : GetEnabledCameras()) {
        if (camera->GetSceneObject().GetTag() == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

int Camera::GetPixelWidth() const {
    return GetTarget()->GetWidth();
}

int Camera::GetPixelHeight() const {
    return GetTarget()->GetHeight();
}

float Camera::GetAspect() const {
    const auto [width, height] = GetTarget()->GetSize();
    return width / height;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return Vector3::Scale(WorldToViewportPoint(point), Vector3::FromXY(GetTarget()->GetSize(), 1));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const auto [width, height] = GetTarget()->GetSize();
    return ViewportToWorldPoint({point.x / width, point.y / height, point.z});
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Transform& eye = GetTransform();
    const Vector3 local = eye.InverseTransformDirection(point - eye.GetPosition());
    const Vector2 extents = GetHalfExtents(local.z);
    // A perspective view has no extent at the eye itself, so x and y would be divided by zero.
    // Only the depth is kept.
    if (extents.y == 0) {
        return {0, 0, local.z};
    }
    // Maps -extent to 0, the centre to 0.5 and +extent to 1: with a half width of 4, a local x of
    // 2 gives (0.5 + 1) / 2 = 0.75.
    return {(local.x / extents.x + 1) / 2, (local.y / extents.y + 1) / 2, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Transform& eye = GetTransform();
    const Vector2 across = Vector2::Scale(point.XY() * 2 - Vector2::One(), GetHalfExtents(point.z));
    return eye.GetPosition() + eye.TransformDirection(Vector3::FromXY(across, point.z));
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 near = ScreenToWorldPoint(Vector3::FromXY(point, nearClipPlane));
    // The direction comes from the same pixel on both clip planes, which works for both
    // projections: perspective rays spread out, orthographic ones run parallel.
    return {near, ScreenToWorldPoint(Vector3::FromXY(point, farClipPlane)) - near};
}

Vector2 Camera::GetHalfExtents(float distance) const {
    // A field of view of 60 degrees at distance 10 gives 10 * tan(30°), about 5.77. An
    // orthographic view has the same size at every distance.
    const float height =
        orthographic ? orthographicSize : distance * std::tan(ToRadians(fieldOfView) / 2);
    return {height * GetAspect(), height};
}

View Camera::GetView() const {
    const Transform& eye = GetTransform();
    const auto [x, y] = GetHalfExtents(1);
    const Matrix4x4 projection =
        orthographic
            ? Matrix4x4::Ortho(-x, x, -y, y, nearClipPlane, farClipPlane)
            : Matrix4x4::Perspective(fieldOfView, GetAspect(), nearClipPlane, farClipPlane);
    // The camera looks along +z but the projection expects to look along -z, hence the mirrored
    // axis. The fixed scale also keeps the transform's own scale out of the view.
    const Matrix4x4 eyeToWorld = Matrix4x4::TRS(eye.GetPosition(), eye.GetRotation(), {1, 1, -1});
    return {.target = GetTarget(),
            .worldToClip = projection * eyeToWorld.Inverse(),
            .position = eye.GetPosition(),
            .right = eye.GetRight(),
            .up = eye.GetUp(),
            .forward = eye.GetForward(),
            .orthographic = orthographic,
            .cullingMask = cullingMask,
            .usesDepth = true,
            .camera = this};
}

void Camera::Render() {
    if (nesting == 0) {
        // The count is raised while willDraw runs, so a Render called from there does not raise it
        // again. It drops back before Draw, which counts for itself.
        const ScopeExit leave([] { --nesting; });
        ++nesting;
        Graphics::willDraw();
    }
    Graphics::JoinLoop();
    Draw();
}

void Camera::RenderAll() {
    static std::vector<Camera*> ordered;
    ordered.clear();
    for (Camera* camera : GetEnabledCameras()) {
        const auto isLater = [&](const Camera* other) { return other->depth > camera->depth; };
        // Inserting before the first greater depth keeps cameras of equal depth in the order they
        // were enabled: depths 0, 2, 1 become 0, 1, 2.
        ordered.insert(std::ranges::find_if(ordered, isLater), camera);
    }
    for (Camera* camera : ordered) {
        // A callback of a camera drawn earlier may have disabled this one after the list was made.
        if (camera->IsActiveAndEnabled()) {
            camera->Draw();
        }
    }
}

void Camera::OnEnable() {
    GetEnabledCameras().push_back(this);
    Graphics::JoinLoop();
}

void Camera::OnDisable() {
    std::erase(GetEnabledCameras(), this);
}

Ref<RenderTexture> Camera::GetTarget() const {
    return targetTexture ? targetTexture : Screen::GetTarget();
}

void Camera::Draw() {
    // The flag stops a camera from rendering inside itself; the count stops a chain of different
    // cameras.
    if (isDrawing || nesting == maxNesting) {
        return;
    }
    isDrawing = true;
    ++nesting;
    const ScopeExit finish([this] {
        isDrawing = false;
        --nesting;
    });

    Log::Guard([this] { onPreRender(this); });
    // The callback may have destroyed the camera. The view is taken only now, so changes that the
    // callback made to the camera count for this picture.
    if (IsAlive()) {
        const View view = GetView();
        DrawQueue queue(view);
        Drawable::CollectAll(DrawStage::Cameras, queue);

        Painter painter(view);
        const bool clearsColor = clearFlags == CameraClearFlags::SolidColor;
        // Without a colour, the Depth mode clears the depth but keeps the picture drawn so far, so
        // that this camera draws over it.
        painter.Clear(clearFlags != CameraClearFlags::Nothing,
                      clearsColor ? std::optional(backgroundColor) : std::nullopt);
        queue.Draw(painter);
    }
    Log::Guard([this] { onPostRender(this); });
}

} // namespace Engine
