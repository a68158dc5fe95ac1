#pragma once

#include "Engine/Render/LineRenderer.h"
#include "Engine/UI/MaskableGraphic.h"

/// Draws, as a UI graphic, a line through its children's positions as they were when it was
/// loaded: the links of a talent tree. The line is baked by the line renderer on the same object,
/// which draws nothing itself, so it is masked and sorted like any graphic. Main thread.
class TalentLineDrawer final : public MaskableGraphic {
    DECLARE_TYPE(TalentLineDrawer, MaskableGraphic)

public:
    float LineWidth = 5;
    Color StartColor{0, 1, 1, 1};
    Color EndColor{0, 1, 1, 1};
    Handle<LineRenderer> lineRenderer;

protected:
    void Awake() override;
    void OnPopulateMesh(MeshBuilder& builder) override;
};
