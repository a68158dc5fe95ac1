#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Random.h"
#include "LuaWarps/Bindings/Math/MathWraps.h"

void AnimationCurveWrap::Register(Module& module) {
    module.Record<Keyframe>("Keyframe")
        .Constructor<float, float, float, float>(Params("time", "value", "inTangent", "outTangent"),
                                                 Defaults(0, 0))
        .Variable<&Keyframe::time>("time")
        .Variable<&Keyframe::value>("value")
        .Variable<&Keyframe::inTangent>("inTangent")
        .Variable<&Keyframe::outTangent>("outTangent");

    module.Record<AnimationCurve>("AnimationCurve")
        .Constructor([](Binding::Rest<Keyframe> keys) {
            AnimationCurve curve;
            for (const Keyframe& key : keys) {
                curve.AddKey(key);
            }
            return curve;
        })
        .Function<&AnimationCurve::Linear>("Linear",
                                           Params("startTime", "startValue", "endTime", "endValue"))
        .Function<&AnimationCurve::EaseInOut>(
            "EaseInOut", Params("startTime", "startValue", "endTime", "endValue"))
        .Function<&AnimationCurve::Evaluate>("Evaluate", Params("time"))
        .Function<&AnimationCurve::AddKey>("AddKey", Params("key"))
        .ReadOnly<&AnimationCurve::keys>("keys");
}

void RandomWrap::Register(Module& module) {
    module.Library("Random")
        .Function("Seed", Params("seed"), [](unsigned seed) { Random::Shared().Seed(seed); })
        .Function("Range", Params("min", "max"),
                  [](float min, float max) { return Random::Shared().Range(min, max); })
        .Function("RangeInt", Params("min", "max"),
                  [](int min, int max) { return Random::Shared().Range(min, max); })
        .Property("value", [] { return Random::Shared().Value(); })
        .Property("insideUnitCircle", [] { return Random::Shared().InsideUnitCircle(); })
        .Property("insideUnitSphere", [] { return Random::Shared().InsideUnitSphere(); })
        .Property("onUnitSphere", [] { return Random::Shared().OnUnitSphere(); })
        .Function("ColorHSV", [] { return Random::Shared().ColorHSV(); });
}
