/*
 * Evaluates curves as cubic pieces between neighbouring keys, and inserts keys so that sorted
 * times stay sorted and distinct. Evaluate settles times outside the keys itself and leaves the
 * rest to Interpolate.
 */
#include "Engine/Math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

inline namespace Engine {
namespace {

float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    // Also true for a NaN span. Keys at equal times would otherwise divide by zero.
    if (!(span > 0) || std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    const float leaving = from.outTangent * span;
    const float arriving = to.inTangent * span;
    // At t = 1 the three coefficients add up to rise, so the piece ends exactly on the next key,
    // rounding aside. With flat tangents and a rise of 1, t = 0.25 gives 0.15625.
    const float square = 3 * rise - 2 * leaving - arriving;
    const float cube = leaving + arriving - 2 * rise;
    return from.value + t * (leaving + t * (square + t * cube));
}

} // namespace

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime,
                                      float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime,
                                         float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // Written negated so that a NaN time returns the first value.
    if (!(time > keys.front().time)) {
        return keys.front().value;
    }
    if (!(time < keys.back().time)) {
        return keys.back().value;
    }
    // Leaving out both end keys guarantees a neighbour on each side. A time equal to a key's
    // starts the piece after it.
    const auto next =
        std::ranges::upper_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Keyframe::time);
    return Interpolate(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    // A NaN time has no place in the order, so it is refused too.
    if (std::isnan(key.time) || (place != keys.end() && place->time == key.time)) {
        return -1;
    }
    const auto index = static_cast<int>(place - keys.begin());
    keys.insert(place, key);
    return index;
}

} // namespace Engine
