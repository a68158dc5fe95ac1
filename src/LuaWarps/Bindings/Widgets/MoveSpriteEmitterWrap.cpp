/*
 * Publishes the sprite emitter to scripts: access to its instance, its release, a position
 * conversion and five ways to send sprites from a source to a target. The five differ in whether
 * the ends are given as positions or transforms, and share most of their parameters and defaults.
 */
#include "Engine/UI/Canvas.h"
#include "GamePlay/Widgets/MoveSpriteEmitter.h"
#include "LuaWarps/Bindings/Widgets/EventWraps.h"

void MoveSpriteEmitterWrap::Register(Module& module) {
    using E = MoveSpriteEmitter;
    // The first eight parameters of each Emitter call, up to curveMove, are required; defaults
    // fill the rest from the right. EmitterW2W with eight arguments runs with times 0.3 and 0.3,
    // ranges 10 and 100, random rotation on, randomType 1 and sortingOrder 0. EmitterW2UIInWorld
    // and EmitterUI2UI take a scale, default 1, before isRandomRotate, so the thirteenth argument
    // is a scale there and a boolean in the other three. Keep each Defaults list in step with its
    // Params: eight values with a scale, seven without.
    module.Class<E>("MoveSpriteEmitter")
        .Function<&E::GetInstance>("GetInstance")
        .Function<&E::Release>("Release")
        .Function<&E::World2UI>("World2UI", Params("worldTrans"))
        .Function<&E::EmitterW2W>("EmitterW2W",
                                  Params("sourceWorldPos", "randomSource", "targetWorldPos", "path",
                                         "count", "stateName", "curveOut", "curveMove", "time",
                                         "time2", "_xRange", "_yRange", "isRandomRotate",
                                         "randomType", "sortingOrder"),
                                  Defaults(0.3f, 0.3f, 10, 100, true, 1, 0))
        .Function<&E::EmitterW2S>("EmitterW2S",
                                  Params("sourceWorldPos", "randomSource", "targetScreenPos",
                                         "path", "count", "stateName", "curveOut", "curveMove",
                                         "time", "time2", "_xRange", "_yRange", "isRandomRotate",
                                         "randomType", "sortingOrder"),
                                  Defaults(0.3f, 0.3f, 10, 100, true, 1, 0))
        .Function<&E::EmitterW2UIInWorld>(
            "EmitterW2UIInWorld",
            Params("sourceTrans", "randomSource", "targetTrans", "path", "count", "stateName",
                   "curveOut", "curveMove", "_timeOut", "_timeMove", "_xRange", "_yRange", "scale",
                   "isRandomRotate", "randomType", "sortingOrder"),
            Defaults(0.3f, 0.3f, 10.0f, 100.0f, 1.0f, true, 1, 0))
        .Function<&E::EmitterW2UIInUI>("EmitterW2UIInUI",
                                       Params("sourceTrans", "randomSource", "targetTrans", "path",
                                              "count", "stateName", "curveOut", "curveMove",
                                              "_timeOut", "_timeMove", "_xRange", "_yRange",
                                              "isRandomRotate", "randomType", "sortingOrder"),
                                       Defaults(0.3f, 0.3f, 10.0f, 100.0f, true, 1, 0))
        .Function<&E::EmitterUI2UI>("EmitterUI2UI",
                                    Params("sourceTrans", "randomSource", "targetTrans", "path",
                                           "count", "stateName", "curveOut", "curveMove",
                                           "_timeOut", "_timeMove", "_xRange", "_yRange", "scale",
                                           "isRandomRotate", "randomType", "sortingOrder"),
                                    Defaults(0.3f, 0.3f, 10.0f, 100.0f, 1.0f, true, 1, 0))
        .Constructor<>()
        .Variable<&E::canvas>("canvas");
}
