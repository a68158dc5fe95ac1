/*
 * Publishes the functions of LodScaleManager to Lua as a library, so scripts call them on a table
 * and never hold a manager object.
 */
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/WorldMap/LodScaleManager.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void LodScaleManagerWrap::Register(Module& module) {
    using T = LodScaleManager;
    // Apart from New and Scale, each function takes an id first. ScaleOne has the parameters of
    // Scale with that id in front.
    module.Library("LodScaleManager")
        .Function<&T::New>("New", Params("go", "scaleCfgId", "scaleValue"))
        .Function<&T::ScaleOne>("ScaleOne", Params("id", "maxFov", "lod", "y", "fov"))
        .Function<&T::Scale>("Scale", Params("maxFov", "lod", "y", "fov"))
        .Function<&T::GetScaleValue>("GetScaleValue", Params("id"))
        .Function<&T::Enable>("Enable", Params("id"))
        .Function<&T::Remove>("Remove", Params("id"))
        .Function<&T::Disable>("Disable", Params("id"))
        .Function<&T::SetFovRatio>("SetFovRatio", Params("id", "a", "b"))
        .Function<&T::SetLodRatio>("SetLodRatio", Params("id", "lod", "a", "b"))
        .Function<&T::SetDefaultScale>("SetDefaultScale", Params("id", "scale"));
}
