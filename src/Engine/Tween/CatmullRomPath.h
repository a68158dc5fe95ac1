#pragma once

#include "Engine/Math/Vector3.h"

#include <vector>

inline namespace Engine {

/// A smooth curve through points, to be travelled at an even speed.
class CatmullRomPath {
public:
    /// Needs at least one point. `resolution` is how many chords measure the curve from each point
    /// to the next.
    CatmullRomPath(std::vector<Vector3> points, int resolution);

    /// The point at that fraction of the length, clamped to the two ends.
    Vector3 GetPoint(float fraction) const;

private:
    /// `place` counts points: 1.5 is between the second and the third.
    Vector3 Evaluate(float place) const;

    std::vector<Vector3> points;
    int resolution;

    /// From the start to the end of each chord, after a leading 0.
    std::vector<float> distances{0};
};

} // namespace Engine
