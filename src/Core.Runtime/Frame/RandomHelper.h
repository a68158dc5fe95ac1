#pragma once

#include <cstdint>
#include <span>

/// The core's own random source, apart from the one that scripts seed. Main thread.
class RandomHelper {
public:
    static void SetSeed(int seed);

    /// Upper bounds are excluded. Throws std::out_of_range when `max` is below the lower bound.
    static int Next();
    static int Next(int max);
    static int Next(int min, int max);

    static void NextBytes(std::span<std::uint8_t> buffer);

    /// From 0 up to, but not including, 1.
    static double NextDouble();
};
