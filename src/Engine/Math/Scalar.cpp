/*
 * Steps, wraps and compares single floats; PingPong and DeltaAngle rest on Repeat, and SmoothDamp
 * keeps its state between calls in the caller's velocity.
 */
#include "Engine/Math/Scalar.h"

#include <algorithm>
#include <limits>

inline namespace Engine {

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    // The floor lifts negatives, so -30 in 360 gives 330. Clamp trims rounding and turns the NaN
    // of a zero length into 0.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const float reach = maxSpeed * smoothTime;
    // A target further off than this is pulled in to that distance, which limits the speed.
    const float offset = Clamp(current - target, -reach, reach);
    const float drift = (velocity + stiffness * offset) * deltaTime;

    const float next = current - offset + (offset + drift) * decay;
    // The step has passed the target: land on it exactly and stop.
    if ((target > current) == (next > target)) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return next;
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The lower bound lets two zeros pass the strict comparison.
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

} // namespace Engine
