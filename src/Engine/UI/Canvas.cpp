/*
 * Places a canvas and hands its graphics to the draw queue. Fit picks the draw stage and, for a
 * root canvas, the scale and then the rectangle. Collect brings contents and batch up to date for
 * a view, and Draw replays that batch. A nested canvas takes mode, camera and scale from its root,
 * which is looked up through the parents on each call. Changes to which canvas draws what go to
 * CanvasContents::Invalidate, while changes to scale, pixel snapping or the canvas above are
 * broadcast as OnCanvasChanged.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SortingLayer.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/CanvasUpdate.h"
#include "Engine/UI/Snapshot.h"

inline namespace Engine {

namespace {

std::vector<Canvas*>& GetEnabledCanvases() {
    return Immortal<std::vector<Canvas*>>();
}

} // namespace

DEFINE_TYPE(Canvas) {
    table.Field<&Canvas::renderMode>("renderMode")
        .Field<&Canvas::worldCamera>("worldCamera")
        .Field<&Canvas::planeDistance>("planeDistance")
        .Field<&Canvas::pixelPerfect>("pixelPerfect")
        .Field<&Canvas::overrideSorting>("overrideSorting")
        .Field<&Canvas::sortingLayerName>("sortingLayerName")
        .Field<&Canvas::sortingOrder>("sortingOrder");
}

std::span<Canvas* const> Canvas::GetAll() {
    return GetEnabledCanvases();
}

void Canvas::SetOverrideSorting(bool value) {
    if (Change(overrideSorting, value)) {
        CanvasContents::Invalidate();
    }
}

Canvas& Canvas::GetRootCanvas() const {
    auto* root = const_cast<Canvas*>(this);
    // The walk goes on past the first canvas it meets, so the topmost one wins. Whether a canvas
    // is enabled plays no part.
    for (SceneObject* at = GetSceneObject().GetParent(); at; at = at->GetParent()) {
        if (const Handle<Canvas> above = at->GetComponent<Canvas>()) {
            root = above.Get();
        }
    }
    return *root;
}

bool Canvas::IsPixelPerfect() const {
    const Canvas& root = GetRootCanvas();
    return root.pixelPerfect && root.renderMode != RenderMode::WorldSpace;
}

void Canvas::SetPixelPerfect(bool value) {
    if (Change(pixelPerfect, value)) {
        Broadcast(&UIComponent::OnCanvasChanged);
    }
}

Handle<Camera> Canvas::GetWorldCamera() const {
    return IsOverlay() ? nullptr : GetRootCanvas().worldCamera;
}

Handle<Camera> Canvas::GetEventCamera() const {
    const Handle<Camera> camera = GetWorldCamera();
    // The condition is the whole of the "or", so an overlay returns its empty handle and only a
    // world canvas without a camera gets the main one.
    return camera || IsOverlay() ? camera : Camera::GetMain();
}

bool Canvas::DrawsItself() const {
    // One disabled canvas further up hides this one too, even if it overrides the sorting.
    const bool isHidden = GetSceneObject().WalkUp(true, [](const SceneObject& object) {
        const Handle<Canvas> canvas = object.GetComponent<Canvas>();
        return canvas && !canvas->IsActiveAndEnabled();
    });
    // The last test lets just one canvas draw when an object carries several, so its graphics are
    // not drawn twice.
    return !isHidden && (overrideSorting || IsRootCanvas()) && GetComponent<Canvas>() == this;
}

bool Canvas::IsOverlay() const {
    const Canvas& root = GetRootCanvas();
    return root.renderMode != RenderMode::WorldSpace &&
           (root.renderMode != RenderMode::ScreenSpaceCamera || !root.worldCamera);
}

DrawOrder Canvas::GetDrawOrder() const {
    // Layer and order are the canvas's own, but the position is the root's, so canvases of one
    // tree are equal in position and differ only by the other two.
    return {.sortingLayer = SortingLayer::GetValue(sortingLayerName),
            .sortingOrder = sortingOrder,
            .position = IsOverlay() ? Vector3() : GetRootCanvas().GetTransform().GetPosition()};
}

const CanvasContents& Canvas::GetContents() {
    contents.Update(*this);
    return contents;
}

void Canvas::Fit() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Nested canvases need a stage as well, since one that overrides the sorting is queued by
    // itself. Only the fitting below is left to the root.
    SetDrawStage(IsOverlay() ? DrawStage::Overlay : DrawStage::Cameras);
    if (!IsRootCanvas()) {
        return;
    }
    const Handle<Camera> camera = GetWorldCamera();
    const Vector2 screenSize = camera ? Vector2{static_cast<float>(camera->GetPixelWidth()),
                                                static_cast<float>(camera->GetPixelHeight())}
                                      : Screen::GetSize();
    // FitRect divides by the scale factor, so the scale has to be settled first.
    FitScale(screenSize);
    if (renderMode != RenderMode::WorldSpace) {
        FitRect(screenSize);
    }
}

void Canvas::OnEnable() {
    GetEnabledCanvases().push_back(this);
    CanvasContents::Invalidate();
    CanvasUpdate::Start();
    Fit();
}

void Canvas::OnDisable() {
    std::erase(GetEnabledCanvases(), this);
    CanvasContents::Invalidate();
    // Only the draw calls go. Slots and geometry stay, so a canvas that is enabled again rewrites
    // just what has changed.
    SetDrawStage(DrawStage::None);
    batch.DropCalls();
}

void Canvas::AnnouncePresence() const {
    // This runs on Awake and OnDestroy whatever the enabled state, because the mere presence of a
    // canvas can change which one is the root.
    CanvasContents::Invalidate();
    Broadcast(&UIComponent::OnCanvasChanged);
}

void Canvas::FitScale(Vector2 screenSize) {
    const CanvasScaler* const scaler = FindEnabled<CanvasScaler>(GetSceneObject());
    // In the world the factor stays 1, but the scaler's reference pixels still count.
    const bool scales = scaler && renderMode != RenderMode::WorldSpace;
    const float reference = scaler ? scaler->GetReferencePixelsPerUnit() : 0;
    // Both results are stored before they are tested, so that a new scale does not keep the second
    // field from being updated.
    const bool hasNewScale = Change(scaleFactor, scales ? scaler->GetScaleFor(screenSize) : 1);
    const bool hasNewReference =
        Change(referencePixelsPerUnit, reference > 0 ? reference : defaultPixelsPerUnit);
    if (hasNewScale || hasNewReference) {
        Broadcast(&UIComponent::OnCanvasChanged);
    }
}

void Canvas::FitRect(Vector2 screenSize) {
    // A screen of 1920 by 1080 at factor 2 gives a rectangle of 960 by 540 units, centred on pixel
    // (960, 540).
    const Vector2 size = screenSize / scaleFactor;
    Vector3 center = Vector3::FromXY(screenSize / 2);
    Quaternion rotation;
    Vector3 scale = Vector3::One() * scaleFactor;
    if (const Handle<Camera> camera = GetWorldCamera()) {
        const Transform& eye = camera->GetTransform();
        center = eye.GetPosition() + eye.GetForward() * planeDistance;
        rotation = eye.GetRotation();
        // The rectangle has to fill the camera's view at the plane distance. With a half height of
        // 5 there and 540 units of height, the scale is 10 / 540.
        scale = Vector3::One() * (2 * camera->GetHalfExtents(planeDistance).y / size.y);
    }

    RectTransform& rect = GetRectTransform();
    if (const Handle<Transform> parent = rect.GetParent()) {
        const Vector3 inherited = parent->GetLossyScale();
        // The scale is set locally, so what the parents contribute is divided out: a wanted 2
        // under an inherited 4 is set as 0.5.
        scale = {scale.x / inherited.x, scale.y / inherited.y, scale.z / inherited.z};
    }
    // With both anchors at one point the size delta is the size itself, and with the pivot in the
    // middle the position is the centre. Both must therefore be set before the position.
    rect.SetAnchorMax(rect.GetAnchorMin());
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetPosition(center);
    rect.SetRotation(rotation);
    rect.SetLocalScale(scale);
}

void Canvas::Collect(DrawQueue& queue) {
    const View& view = queue.GetView();
    const Canvas& root = GetRootCanvas();
    const bool isForOneCamera = root.renderMode == RenderMode::ScreenSpaceCamera;
    // An overlay skips the layer and camera tests. A world canvas goes to each view that sees its
    // layer, and one in front of a camera only to the view of that camera.
    const bool isSeen = IsOverlay() || (view.SeesLayer(GetSceneObject().GetLayer()) &&
                                        (!isForOneCamera || root.worldCamera == view.camera));
    if (isSeen && DrawsItself()) {
        batch.Update(GetContents(), root);
        queue.Add(*this, GetDrawOrder());
    }
}

void Canvas::Draw(Painter& painter, int /*part*/) {
    batch.Draw(painter);
}

} // namespace Engine
