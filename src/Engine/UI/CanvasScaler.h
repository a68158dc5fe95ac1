#pragma once

#include "Engine/Base/EnumInfo.h"
#include "Engine/UI/UIComponent.h"

inline namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
ENUM_NAMES(ScaleMode, ConstantPixelSize, ScaleWithScreenSize);

/// For a screen of another shape than the reference. With `Expand` the canvas is never smaller than
/// the reference, with `Shrink` never larger.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
ENUM_NAMES(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);

/// Decides how many screen pixels make a unit of the root canvas on its object.
class CanvasScaler : public UIComponent {
    DECLARE_TYPE(CanvasScaler, UIComponent)

public:
    ScaleMode GetScaleMode() const { return scaleMode; }
    void SetScaleMode(ScaleMode value) { Set(scaleMode, value); }

    /// For a constant pixel size.
    float GetScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value) { Set(scaleFactor, value); }

    Vector2 GetReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value) { Set(referenceResolution, value); }
    ScreenMatchMode GetScreenMatchMode() const { return screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode value) { Set(screenMatchMode, value); }

    /// 0 keeps the reference width, 1 the reference height.
    float GetMatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { Set(matchWidthOrHeight, value); }

    /// A sprite with this many pixels per unit has one pixel to a unit of the canvas.
    float GetReferencePixelsPerUnit() const { return referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { Set(referencePixelsPerUnit, value); }

    /// Always positive and finite.
    float GetScaleFor(Vector2 screenSize) const;

    void OnEnable() override { FitCanvas(); }
    void OnDisable() override { FitCanvas(); }

private:
    template <class T>
    void Set(T& field, T value) {
        field = value;
        FitCanvas();
    }

    void FitCanvas() const;
    float MatchScreen(Vector2 screenSize) const;

    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;
};

} // namespace Engine
