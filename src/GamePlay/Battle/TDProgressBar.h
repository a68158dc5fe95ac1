#pragma once

#include "Engine/Scene/Component.h"

inline namespace Engine {
class Camera;
class Material;
} // namespace Engine

/// A progress bar drawn by the shader of a sprite renderer, which faces the camera: "_Value" shows
/// the value, and "_Value2" a second value that trails it down and jumps up with it. Owned by its
/// scene object; main thread.
class TDProgressBar final : public Component {
    DECLARE_TYPE(TDProgressBar, Component)

public:
    /// The camera's transform, which the bar faces.
    Handle<Transform> lookTarget;
    /// Its sprite renderer's own material draws the bar.
    Handle<SceneObject> progressGo;
    float Percent = 0;
    /// Trails `Percent` down.
    float Percent2 = 0;
    /// Of the trailing value, a second.
    float speed = 1;

    /// A higher value takes the trailing one along.
    void SetPercent(float p);

    void Start() override;
    void Update() override;

private:
    void Face() const;
    void ShowPercents();

    Ref<Material> progressMat;
    Handle<Camera> lookCamera;
};
