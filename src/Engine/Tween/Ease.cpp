/*
 * Maps linear progress to eased progress. Only the in form of each shape has a formula;
 * `EvaluateEase` finds the shape and form from the order of the enum, and mirrors the in form for
 * the others.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Math/Scalar.h"

inline namespace Engine {
namespace {

/// A dropped ball, played backwards: four arcs, each twice as long as the one before.
float Bounce(float t) {
    // The arcs meet at x = 2, 6 and 14, and the last peaks at 22. For t = 0.5, x is 11, the arc is
    // centred on 10, and the result is 15/64.
    const float x = t * 22;
    const float halfWidth = x < 2 ? 1.0f : x < 6 ? 2.0f : x < 14 ? 4.0f : 8.0f;
    const float fromTop = x - (3 * halfWidth - 2);
    return (halfWidth * halfWidth - fromTop * fromTop) / 64;
}

float EaseIn(Ease shape, float t, float overshoot) {
    switch (shape) {
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
    case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::InBounce: return Bounce(t);
    default: return t;
    }
}

} // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
    // Keeps the ends exact: `InExpo` alone would give 2^-10 at 0.
    if (!(t > 0 && t < 1) || ease <= Ease::Linear || ease > Ease::InOutBounce) {
        return Clamp01(t);
    }
    // `OutQuad` is 5, so its form is 4 % 3 = 1 and its shape is 4, `InQuad`.
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto shape = static_cast<Ease>(static_cast<int>(ease) - form);
    const auto in = [&](float at) { return EaseIn(shape, at, overshoot); };
    switch (form) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace Engine
