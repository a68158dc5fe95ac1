/*
 * Draws bytes, integers and fractions from one shared generator, seeded by the system on first
 * use. After `SetSeed`, repeating the same calls in the same order repeats the results.
 */
#include "Core.Runtime/Frame/RandomHelper.h"

#include "Engine/Math/Random.h"

#include <random>
#include <stdexcept>

namespace {

Random& Source() {
    static Random random(std::random_device{}());
    return random;
}

} // namespace

void RandomHelper::SetSeed(int seed) {
    Source().Seed(static_cast<std::uint32_t>(seed));
}

int RandomHelper::Next() {
    return Next(INT_MAX);
}

int RandomHelper::Next(int max) {
    return Next(0, max);
}

int RandomHelper::Next(int min, int max) {
    // Equal bounds pass, so `Next(0)` is accepted, while `Next(-1)` throws.
    if (max < min) {
        throw std::out_of_range("The upper bound of a random number is below its lower bound");
    }
    return Source().Range(min, max);
}

void RandomHelper::NextBytes(std::span<std::uint8_t> buffer) {
    for (std::uint8_t& byte : buffer) {
        // Each byte uses up one draw.
        byte = static_cast<std::uint8_t>(Next(256));
    }
}

double RandomHelper::NextDouble() {
    return Next() / double{INT_MAX};
}
