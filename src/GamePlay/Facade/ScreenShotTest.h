#pragma once

#include "Engine/Scene/Component.h"

inline namespace Engine {
class Camera;
}

/// A debugging aid that binds the four captures of `ScreenTool` to the keys Q, W, E and R, and
/// hides the UI canvas while it captures. Placed in a scene by hand; main thread.
class ScreenShotTest : public Component {
    DECLARE_TYPE(ScreenShotTest, Component)

public:
    Handle<Camera> renderCamera;
    Handle<Camera> renderCamera2;
    Handle<Camera> renderCamera3;
    Handle<SceneObject> uiCanvas;

    void Update() override;

private:
    void ShowCanvas();
    void HideCanvas();
};
