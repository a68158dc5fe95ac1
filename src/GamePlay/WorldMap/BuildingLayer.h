#pragma once

#include "Engine/Scene/Component.h"

/// Puts every renderer of a building's tree in the building's place in its sorting layer, once,
/// when it wakes. A component of the city's templates; main thread.
class BuildingLayer final : public Component {
    DECLARE_TYPE(BuildingLayer, Component)

public:
    int sortingOrder = 0;

    void Awake() override;
};
