#pragma once

#include "Engine/Scene/Component.h"

#include <string>

/// Gives the renderer on its object, of whatever kind, a sorting layer and an order when it first
/// wakes; later changes of the fields do nothing. Owned by its scene object; main thread.
class MeshRendererOrder final : public Component {
    DECLARE_TYPE(MeshRendererOrder, Component)

public:
    /// The sorting layer's name.
    std::string layerName;
    /// Within the layer.
    int order = 0;

    void Awake() override;
};

/// The same pair as data that the art keeps beside a renderer; nothing reads it.
class MeshRendererOrderView final : public Component {
    DECLARE_TYPE(MeshRendererOrderView, Component)

public:
    std::string layerName;
    int order = 0;
};
