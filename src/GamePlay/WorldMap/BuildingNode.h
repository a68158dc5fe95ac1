#pragma once

#include "Engine/Render/Renderer.h"

/// Tells the scripts whether any camera sees the renderer on its object, so that they can skip
/// the work of buildings out of view. A component of the city's templates; main thread.
class BuildingNode final : public Component, public IRendererListener {
    DECLARE_TYPE(BuildingNode, Component)

public:
    bool IsVisible() const { return isVisible; }

    /// Starts from what the renderer knows, for a node added to a building already in view.
    void Awake() override;
    void OnBecameVisible() override { isVisible = true; }
    void OnBecameInvisible() override { isVisible = false; }

private:
    bool isVisible = false;
};
