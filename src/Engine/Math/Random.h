#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

#include <cstdint>

inline namespace Engine {

/// A sequence of pseudo-random numbers, the same on every machine for the same seed. Not for
/// secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// The sequence that the game and its scripts share, seeded anew in each run. Main thread.
    static Random& Shared();

    void Seed(std::uint64_t seed) { state = seed; }

    /// From 0 to 1, both included.
    float Value();

    /// Both ends are included.
    float Range(float min, float max);

    /// `max` is excluded, unless it equals `min`.
    int Range(int min, int max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    /// Opaque, with hue, saturation and value each drawn over its whole range, in that order.
    Color ColorHSV();

private:
    std::uint32_t Next();

    std::uint64_t state;
};

} // namespace Engine
