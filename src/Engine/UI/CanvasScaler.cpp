/*
 * Works out how many screen pixels make a canvas unit, and has the canvas on the same object fit
 * itself again whenever a setting is set or the scaler is switched on or off.
 */
#include "Engine/UI/CanvasScaler.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>

inline namespace Engine {

namespace {

// The limits hold in both modes, so a scale factor of 0 gives 0.01 and the canvas never divides by
// zero.
constexpr float minScale = 0.01f;
constexpr float maxScale = 100;

} // namespace

DEFINE_TYPE(CanvasScaler) {
    table.Field<&CanvasScaler::scaleMode>("scaleMode")
        .Field<&CanvasScaler::scaleFactor>("scaleFactor")
        .Field<&CanvasScaler::referenceResolution>("referenceResolution")
        .Field<&CanvasScaler::screenMatchMode>("screenMatchMode")
        .Field<&CanvasScaler::matchWidthOrHeight>("matchWidthOrHeight")
        .Field<&CanvasScaler::referencePixelsPerUnit>("referencePixelsPerUnit");
}

float CanvasScaler::GetScaleFor(Vector2 screenSize) const {
    const bool follows = scaleMode == ScaleMode::ScaleWithScreenSize;
    return Clamp(follows ? MatchScreen(screenSize) : scaleFactor, minScale, maxScale);
}

// With the reference 800 x 600 and a screen of 1600 x 600 the ratios are 2 and 1: `Expand` gives
// 1, `Shrink` 2, and a weight of 0.5 about 1.41.
float CanvasScaler::MatchScreen(Vector2 screenSize) const {
    const float byWidth = screenSize.x / referenceResolution.x;
    const float byHeight = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
    default:
        // A geometric mean: half way between twice and half the size is the same size.
        const float weight = Clamp01(matchWidthOrHeight);
        return std::pow(byWidth, 1 - weight) * std::pow(byHeight, weight);
    }
}

void CanvasScaler::FitCanvas() const {
    if (const Handle<Canvas> canvas = GetComponent<Canvas>()) {
        canvas->Fit();
    }
}

} // namespace Engine
