#pragma once

#include "Engine/Base/EnumInfo.h"
#include "Engine/UI/Layout/LayoutController.h"

inline namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
ENUM_NAMES(FitMode, Unconstrained, MinSize, PreferredSize);

/// Sizes its own rectangle to what the layout elements on its object ask for.
class SizeFitter : public LayoutController {
    DECLARE_TYPE(SizeFitter, LayoutController)

public:
    FitMode GetHorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value) { Set(horizontalFit, value); }
    FitMode GetVerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value) { Set(verticalFit, value); }

    void Fit(int axis);

private:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

} // namespace Engine
