#pragma once

#include "Engine/Render/Renderer.h"

inline namespace Engine {
class Material;
}

/// Hands the fog texture and its fade to the material of a fog render object, each time the
/// object is about to be drawn. It never starts a fog system: without one it does nothing. A
/// component of the scene; main thread.
class FOWRender final : public Component, public IRendererListener {
    DECLARE_TYPE(FOWRender, Component)

public:
    /// Shows or hides its scene object.
    void Activate(bool active);
    bool IsActive() const;

    /// Takes the shared material of the first renderer on its object or below, when it has none;
    /// with still none it disables itself.
    void Start() override;
    void OnWillRenderObject() override;

    Ref<Material> mMat;
};
