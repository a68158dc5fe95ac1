/*
 * Draws numbers, points and colours from one 64-bit state. Each draw goes through Next, which
 * advances the state; Value and the two Range methods shape its bits for the others. The number
 * and order of draws in a method therefore decide what a seed produces after it.
 */
#include "Engine/Math/Random.h"

#include <cmath>
#include <random>

inline namespace Engine {

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

Color Random::ColorHSV() {
    const float hue = Value();
    const float saturation = Value();
    const float value = Value();
    // Six sectors of the hue circle, each ramping one channel between the two others.
    const float sector = hue * 6;
    const float within = sector - std::floor(sector);
    const float low = value * (1 - saturation);
    const float falling = value * (1 - saturation * within);
    const float rising = value * (1 - saturation * (1 - within));
    // Hue 1 gives sector 6, which wraps to 0, the same red as hue 0. Hue 0.25 at full saturation
    // and value gives sector 1, falling 0.5 and the colour (0.5, 1, 0).
    switch (static_cast<int>(sector) % 6) {
    case 0: return {value, rising, low};
    case 1: return {falling, value, low};
    case 2: return {low, value, rising};
    case 3: return {low, falling, value};
    case 4: return {rising, low, value};
    default: return {value, low, falling};
    }
}

float Random::Value() {
    // A float holds 24 bits exactly, and dividing by the largest such number lets 1 itself come
    // up.
    constexpr std::uint32_t steps = (1 << 24) - 1;
    return static_cast<float>(Next() & steps) / steps;
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Random::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // The 64-bit span cannot overflow. Range(5, 2) has span -3 and a remainder of 0..2, so it
    // gives 5, 4 or 3. Equal ends use up no draw.
    return span == 0 ? min : static_cast<int>(min + Next() % span * (span < 0 ? -1 : 1));
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // Area grows with the square of the radius, so the root keeps points from crowding the centre.
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    const float angle = Range(0.0f, 2 * Pi);
    // Bands of equal height on a sphere have equal area, so an even z spreads the points evenly.
    const float z = Range(-1.0f, 1.0f);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

// SplitMix64: eight bytes of state, and neighbouring seeds give unrelated sequences.
std::uint32_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

} // namespace Engine
