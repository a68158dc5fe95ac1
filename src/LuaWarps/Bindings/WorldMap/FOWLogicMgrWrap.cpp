#include "Engine/Scene/Transform.h"
#include "GamePlay/WorldMap/FOWLogicMgr.h"
#include "GamePlay/WorldMap/FOWRender.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void FOWCityStateWrap::Register(Module& module) {
    module.Enum<FOWCityState>("FOWCityState");
}

void FOWLogicMgrWrap::Register(Module& module) {
    module.Class<FOWLogicMgr, Singleton<FOWLogicMgr>>("FOWLogicMgr")
        .Function<&FOWLogicMgr::Init>("Init")
        .Function<&FOWLogicMgr::Clear>("Clear")
        .Function<&FOWLogicMgr::CreateRender>("CreateRender")
        .Function<&FOWLogicMgr::Update>("Update")
        .Function<&FOWLogicMgr::RemoveRevealers>("RemoveRevealers")
        .Function<&FOWLogicMgr::AddTroopRevealer>("AddTroopRevealer")
        .Function<&FOWLogicMgr::UpdateTroopRevealer>("UpdateTroopRevealer")
        .Function<&FOWLogicMgr::AddTempRevealer>("AddTempRevealer")
        .Function<&FOWLogicMgr::AddRectRevealer>("AddRectRevealer")
        .Function<&FOWLogicMgr::SetActive>("SetActive")
        .Function<&FOWLogicMgr::SetCityState>("SetCityState")
        .Function<&FOWLogicMgr::SaveBufferToPng>("SaveBufferToPng")
        .Constructor<>();
}

void Singleton_FOWLogicMgrWrap::Register(Module& module) {
    using Base = Singleton<FOWLogicMgr>;
    module.Class<Base>("Singleton_FOWLogicMgr")
        .Function("IsCreated", [] { return Base::IsCreated(); })
        .Function<&Base::Dispose>("Dispose")
        .Property("Instance", [] { return Base::Instance(); });
}
