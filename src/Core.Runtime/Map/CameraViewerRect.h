#pragma once

#include "Engine/Scene/Component.h"

/// Drives the render-order sorter from the late part of each frame. The sorter puts it on
/// "GameMain" when it starts, and ends with it. Main thread.
class CameraViewerRect final : public Component {
    DECLARE_TYPE(CameraViewerRect, Component)

public:
    void LateUpdate() override;
};
