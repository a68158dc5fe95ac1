#pragma once

#include "Engine/Scene/Component.h"

/// Drives the render-order sorter from the late part of each frame, and ends it when it goes. The
/// sorter puts it on "GameMain" when it starts. Main thread.
class CameraViewerRect final : public Component {
    DECLARE_TYPE(CameraViewerRect, Component)

public:
    void LateUpdate() override;
    void OnDestroy() override;
};
