#pragma once

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Scene/Component.h"

/// Tuning curves, authored in the scene for the scripts to read.
class CustomCurveCfg final : public Component {
    DECLARE_TYPE(CustomCurveCfg, Component)

public:
    struct CustomCurveItem {
        static void Describe(FieldTable<CustomCurveItem>& table);

        /// For whoever edits the scene.
        std::string tip;
        AnimationCurve curve;
    };

    int GetCount() const { return static_cast<int>(curves.size()); }

    /// Throws when `index` is out of range.
    AnimationCurve GetCurve(int index) const {
        return curves[CheckIndex(index, curves.size())].curve;
    }

    std::vector<CustomCurveItem> curves;
};
