#pragma once

#include "Engine/Math/Vector3.h"
#include "GamePlay/WorldMap/FOWCityState.h"

enum class Shape { Circle = 0, Rectangle = 1 };

/// What a revealer shows, in world units on the ground plane: x across, z up the fog texture.
struct FOWRevealerValues {
    bool valid = false;
    Shape shape = Shape::Circle;
    FOWCityState cityState = FOWCityState::All;
    int areaId = 0;
    /// A circle's centre and radius.
    Vector3 position;
    float radius = 0;
    /// A rectangle's corners.
    Vector3 leftBottom;
    Vector3 rightTop;
};

/// What the fog system reads of a revealer. Its owner may change it on the main thread while the
/// fog's worker reads it: each read gives one whole set of values. Any thread.
class IFOWRevealer {
public:
    virtual FOWRevealerValues Read() const = 0;

protected:
    ~IFOWRevealer() = default;
};
