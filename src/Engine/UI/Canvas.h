#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/Drawable.h"
#include "Engine/UI/CanvasBatch.h"
#include "Engine/UI/CanvasContents.h"
#include "Engine/UI/UIComponent.h"

inline namespace Engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
ENUM_NAMES(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

/// Draws the graphics on and below its object, in the order of the tree. Disabling it hides them.
///
/// The topmost canvas of a tree, its root, decides where all of it is drawn: over everything, in
/// front of one camera (as an overlay while it has none), or in the world. In the first two modes
/// it keeps its own rectangle fitted to the screen. A canvas further down is drawn as a part of the
/// one above, unless it overrides the sorting.
class Canvas : public UIComponent, private Drawable {
    DECLARE_TYPE(Canvas, UIComponent)

public:
    static constexpr float defaultPixelsPerUnit = 100;

    /// Those that are enabled, oldest first.
    static std::span<Canvas* const> GetAll();

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    bool IsOverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);

    Canvas& GetRootCanvas() const;
    bool IsRootCanvas() const { return &GetRootCanvas() == this; }

    // These read the root's values.
    RenderMode GetRenderMode() const { return GetRootCanvas().renderMode; }
    void SetRenderMode(RenderMode value) { SetPlacement(renderMode, value); }
    float GetPlaneDistance() const { return GetRootCanvas().planeDistance; }
    void SetPlaneDistance(float value) { SetPlacement(planeDistance, value); }

    /// Puts graphics on whole pixels of the screen. Never in the world.
    bool IsPixelPerfect() const;
    void SetPixelPerfect(bool value);

    /// None for an overlay.
    Handle<Camera> GetWorldCamera() const;
    void SetWorldCamera(Handle<Camera> value) { SetPlacement(worldCamera, value); }

    /// The camera that pointers look through: in the world, the main one stands in for none.
    Handle<Camera> GetEventCamera() const;

    /// Screen pixels to a unit, and sprite pixels to a unit, as the root's `CanvasScaler` has them.
    float GetScaleFactor() const { return GetRootCanvas().scaleFactor; }
    float GetReferencePixelsPerUnit() const { return GetRootCanvas().referencePixelsPerUnit; }

    /// Whether it draws its graphics itself, rather than through a canvas above or not at all.
    bool DrawsItself() const;
    bool IsOverlay() const;
    DrawOrder GetDrawOrder() const;

    /// What it draws, brought up to date.
    const CanvasContents& GetContents();

    /// Follows the screen, the camera and the scaler. Runs every frame.
    void Fit();

    void Awake() override { AnnouncePresence(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { AnnouncePresence(); }
    void OnTransformParentChanged() override { Fit(); }

private:
    template <class T>
    void SetPlacement(T& field, const T& value) {
        field = value;
        Fit();
    }

    void AnnouncePresence() const;
    void FitScale(Vector2 screenSize);
    void FitRect(Vector2 screenSize);
    void Collect(DrawQueue& queue) override;
    void Draw(Painter& painter, int part) override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float planeDistance = 100;
    bool pixelPerfect = false;
    bool overrideSorting = false;

    float scaleFactor = 1;
    float referencePixelsPerUnit = defaultPixelsPerUnit;
    CanvasContents contents;
    CanvasBatch batch;
};

} // namespace Engine
