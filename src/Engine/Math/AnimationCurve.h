#pragma once

#include <vector>

inline namespace Engine {

/// Tangents are slopes, in value per second. An infinite one holds the value until the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A value over time: cubic between its keys, constant before the first and after the last.
struct AnimationCurve {
    /// In order of time. Keys out of order give odd values, but no fault.
    std::vector<Keyframe> keys;

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime,
                                    float endValue);

    /// 0 when there are no keys.
    float Evaluate(float time) const;

    /// Returns where the key went, or -1 when there already is one at its time.
    int AddKey(const Keyframe& key);

    bool operator==(const AnimationCurve&) const = default;
};

} // namespace Engine
