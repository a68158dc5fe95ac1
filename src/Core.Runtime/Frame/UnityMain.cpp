#include "Core.Runtime/Frame/UnityMain.h"

#include "Core.Runtime/Frame/ProfilerTools.h"
#include "Core.Runtime/Frame/SchedulerService.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Time.h"

namespace {

void RunPhase(void (*pass)()) {
    ProfilerTools::FrameBegin();
    Log::Guard(pass);
}

} // namespace

DEFINE_TYPE(UnityMain) {}

void UnityMain::FixedUpdate() {
    RunPhase(SchedulerService::OnFixedUpdate);
}

void UnityMain::Update() {
    realTimeFrame = Time::GetRealtimeSinceStartup();
    RunPhase(SchedulerService::OnUpdate);
}

void UnityMain::LateUpdate() {
    RunPhase(SchedulerService::OnLateUpdate);
}

void UnityMain::OnApplicationQuit() {
    AllSingleton::DisposeAll();
}

void UnityMain::OnDispose() {
    SchedulerService::Clear();
}
