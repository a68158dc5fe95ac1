#pragma once

#include "Engine/Base/EnumInfo.h"

inline namespace Engine {

/// After `Linear`, each shape comes as in, out and in-out.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};
ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
           OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic,
           InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// Makes the back eases swing a tenth of the way past their end.
inline constexpr float defaultOvershoot = 1.70158f;

/// The progress at `t`: exactly 0 up to 0, and exactly 1 from 1 on. An unnamed ease is linear.
float EvaluateEase(Ease ease, float t, float overshoot = defaultOvershoot);

} // namespace Engine
