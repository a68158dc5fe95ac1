#pragma once

#include "Engine/Scene/SceneObject.h"

/// Opens and closes the packaged splash panel over the object named "Canvas". Main thread.
class SplashUI {
public:
    /// False, with an error in the log, without the canvas or the panel.
    bool Open();
    void Close();

private:
    Handle<SceneObject> _go;
};
