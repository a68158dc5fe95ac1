/*
 * Binds the FOWLogicMgr manager, its FOWCityState enum and its Singleton base for Lua, each as a
 * unit of its own. Scripts reach the shared manager through the Instance property of the base and
 * then call the functions registered on the manager.
 */
#include "Engine/Scene/Transform.h"
#include "GamePlay/WorldMap/FOWLogicMgr.h"
#include "GamePlay/WorldMap/FOWRender.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void FOWCityStateWrap::Register(Module& module) {
    module.Enum<FOWCityState>("FOWCityState");
}

void FOWLogicMgrWrap::Register(Module& module) {
    // The second template argument names Singleton<FOWLogicMgr> as the base, which has its own
    // registration as Singleton_FOWLogicMgr. The revealer functions have no defaults, so state and
    // areaId must be passed too.
    module.Class<FOWLogicMgr, Singleton<FOWLogicMgr>>("FOWLogicMgr")
        .Function<&FOWLogicMgr::Init>("Init", Params("mapParent"))
        .Function<&FOWLogicMgr::Clear>("Clear")
        .Function<&FOWLogicMgr::CreateRender>("CreateRender", Params("mapParent"))
        .Function<&FOWLogicMgr::Update>("Update", Params("deltaMS"))
        .Function<&FOWLogicMgr::RemoveRevealers>("RemoveRevealers", Params("areaId"))
        .Function<&FOWLogicMgr::AddTroopRevealer>("AddTroopRevealer", Params("postion", "radius"))
        .Function<&FOWLogicMgr::UpdateTroopRevealer>("UpdateTroopRevealer",
                                                     Params("postion", "radius"))
        .Function<&FOWLogicMgr::AddTempRevealer>("AddTempRevealer",
                                                 Params("position", "radius", "state", "areaId"))
        .Function<&FOWLogicMgr::AddRectRevealer>(
            "AddRectRevealer", Params("posLeftBt", "posRightTop", "state", "areaId"))
        .Function<&FOWLogicMgr::SetActive>("SetActive", Params("isActive"))
        .Function<&FOWLogicMgr::SetCityState>("SetCityState", Params("state"))
        .Function<&FOWLogicMgr::SaveBufferToPng>("SaveBufferToPng")
        .Constructor<>();
}

void Singleton_FOWLogicMgrWrap::Register(Module& module) {
    using Base = Singleton<FOWLogicMgr>;
    // IsCreated and Instance go through lambdas that take no object, so scripts use them on the
    // class itself.
    module.Class<Base>("Singleton_FOWLogicMgr")
        .Function("IsCreated", [] { return Base::IsCreated(); })
        .Function<&Base::Dispose>("Dispose")
        .Property("Instance", [] { return Base::Instance(); });
}
