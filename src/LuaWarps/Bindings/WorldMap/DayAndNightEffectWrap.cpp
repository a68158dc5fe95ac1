/*
 * Binds ImageEffects::DayAndNightEffect for Lua with its two lighting calls. Scripts see the class
 * name without the namespace, which only the unit's own name keeps.
 */
#include "Core.Runtime/Map/DayAndNightEffect.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

using ImageEffects::DayAndNightEffect;

void ImageEffects_DayAndNightEffectWrap::Register(Module& module) {
    module.Class<DayAndNightEffect>("DayAndNightEffect")
        .Function<&DayAndNightEffect::ChangeLighting>("ChangeLighting",
                                                      Params("ambient", "sun", "sunIntensity"))
        .Function<&DayAndNightEffect::SetDefault>("SetDefault");
}
