#include "Engine/Math/Random.h"

#include <random>

inline namespace Engine {

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

float Random::Value() {
    constexpr std::uint32_t steps = (1 << 24) - 1;
    return static_cast<float>(Next() & steps) / steps;
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Random::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    return span == 0 ? min : static_cast<int>(min + Next() % span * (span < 0 ? -1 : 1));
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    const float angle = Range(0.0f, 2 * Pi);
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
