#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Math/Ray.h"
#include "Engine/Render/View.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {

class Camera;
using CameraCallback = Callback<void(Handle<Camera>), "Engine.Camera.CameraCallback">;

enum class CameraClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };
ENUM_NAMES(CameraClearFlags, SolidColor, Depth, Nothing);

/// Whether the camera keeps a depth texture of what it draws for shaders to read. Only stored so
/// far: no camera draws one yet.
enum class DepthTextureMode { None, Depth };
ENUM_NAMES(DepthTextureMode, None, Depth);

/// Draws what it sees each frame while it is enabled. It looks along its transform's z, whose
/// scale it ignores. A screen point is in pixels of its target from the bottom left, with z the
/// distance in front of the camera.
class Camera : public Component {
    DECLARE_TYPE(Camera, Component)

public:
    /// The first enabled camera whose object is tagged "MainCamera".
    static Handle<Camera> GetMain();

    /// Raised around every camera's rendering.
    static inline CameraCallback onPreRender;
    static inline CameraCallback onPostRender;

    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor;
    /// One bit for each layer that it sees.
    int cullingMask = -1;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Greater draws later.
    float depth = 0;
    /// None draws to the screen.
    Ref<RenderTexture> targetTexture;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    int GetPixelWidth() const;
    int GetPixelHeight() const;
    float GetAspect() const;

    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    /// Half the width and height of what it sees at that distance.
    Vector2 GetHalfExtents(float distance) const;

    View GetView() const;

    /// Draws now, even while disabled. Does nothing from inside its own rendering.
    void Render();

    /// Draws every enabled camera, lowest depth first.
    static void RenderAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RenderTexture> GetTarget() const;
    void Draw();

    bool isDrawing = false;
};

} // namespace Engine
