/*
 * Keeps a visible UI element's mesh, tint and pixel snapping. Changes mark the layout or the
 * vertices dirty; the latter puts the graphic in the CanvasUpdate queue once, and Rebuild later
 * makes the mesh anew, runs the modifiers over it and gives it a new version. Enabling, disabling
 * or moving to another parent also invalidates the canvas contents.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasUpdate.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/MeshModifier.h"
#include "Engine/UI/Snapshot.h"

inline namespace Engine {

namespace {

struct DefaultMaterial {
    const Ref<Material> material = Material::WithShader("UI/Default");
};

Vector2 RoundTo(Vector2 point, float step) {
    return Vector2{std::round(point.x / step), std::round(point.y / step)} * step;
}

} // namespace

DEFINE_TYPE(Graphic) {
    table.Field<&Graphic::color>("color")
        .Field<&Graphic::material>("material")
        .Field<&Graphic::raycastTarget>("raycastTarget");
}

const Ref<Material>& Graphic::GetDefaultMaterial() {
    return Immortal<DefaultMaterial>().material;
}

const Ref<Material>& Graphic::GetMaterial() const {
    return material ? material : GetDefaultMaterial();
}

void Graphic::FadeTint(Color target, float seconds) {
    fade.Stop();
    tintTarget = target;
    const bool isRunning = IsActiveAndEnabled() && GetSceneObject().IsActiveInHierarchy();
    if (seconds > 0 && isRunning && tint != target) {
        fade = StartRoutine(RunFade(seconds));
    } else {
        tint = target;
    }
}

Routine Graphic::RunFade(float seconds) {
    const Color start = tint;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::GetUnscaledDeltaTime()) {
        tint = Color::Lerp(start, tintTarget, elapsed / seconds);
        co_await NextFrame{};
    }
    // The loop ends before the blend reaches 1, so the exact target is set here.
    tint = tintTarget;
}

Handle<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

float Graphic::GetCanvasScale() const {
    const Handle<Canvas> canvas = GetCanvas();
    return canvas ? canvas->GetScaleFactor() : 1;
}

std::optional<float> Graphic::GetPixelSize() const {
    const Handle<Canvas> canvas = GetCanvas();
    // A scale factor of 2 puts two pixels in a unit, so a pixel is 0.5.
    return canvas && canvas->IsPixelPerfect() ? std::optional(1 / canvas->GetScaleFactor())
                                              : std::nullopt;
}

// The batch puts the graphic's origin on a pixel, so these do not depend on where it is.
Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
    const std::optional<float> pixel = GetPixelSize();
    return pixel ? RoundTo(point, *pixel) : point;
}

Rect Graphic::GetPixelAdjustedRect() const {
    const Rect& rect = GetRectTransform().GetRect();
    const std::optional<float> pixel = GetPixelSize();
    // The size is rounded by itself, not taken from rounded edges: at one unit per pixel, a
    // minimum of 0.4 and a size of 10.4 give 0 and 10.
    return pixel ? Rect::FromPositionSize(RoundTo(rect.GetMin(), *pixel),
                                          RoundTo(rect.GetSize(), *pixel))
                 : rect;
}

void Graphic::SetVerticesDirty() {
    // The flag is touched only while enabled; set on a disabled graphic that is not queued, it
    // would hold back later requests.
    if (IsActiveAndEnabled() && !std::exchange(isQueued, true)) {
        CanvasUpdate::Queue(*this);
    }
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) {
        Layout::MarkDirty(GetRectTransform());
    }
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::OnEnable() {
    CanvasContents::Invalidate();
    SetAllDirty();
}

void Graphic::OnDisable() {
    CanvasContents::Invalidate();
    FadeTint(tintTarget, 0);
    Layout::MarkDirty(GetRectTransform());
}

void Graphic::OnTransformParentChanged() {
    CanvasContents::Invalidate();
    SetAllDirty();
}

void Graphic::OnPopulateMesh(MeshBuilder& builder) {
    builder.AddRect(GetPixelAdjustedRect(), Color32::From(color));
}

void Graphic::SetFixedSize(Vector2 size) {
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.GetAnchorMin());
    rect.SetSizeDelta(size);
}

void Graphic::Rebuild() {
    static std::uint64_t meshCount = 0;
    // Cleared before anything else, so that a change during the rebuild can queue another, and a
    // graphic disabled meanwhile can queue again once enabled.
    isQueued = false;
    if (!IsActiveAndEnabled()) {
        return;
    }
    mesh->Clear();
    // A negative size leaves an empty mesh, which the modifiers still get.
    if (const Rect& rect = GetRectTransform().GetRect(); rect.width >= 0 && rect.height >= 0) {
        Log::Guard([this] { OnPopulateMesh(*mesh); });
    }
    Snapshot<MeshModifier>(GetSceneObject()).ForEach([this](MeshModifier& modifier) {
        modifier.ModifyMesh(*mesh);
    });
    // One counter serves all graphics, so no two meshes share a version.
    meshVersion = ++meshCount;
    meshTexture = GetMainTexture();
}

} // namespace Engine
