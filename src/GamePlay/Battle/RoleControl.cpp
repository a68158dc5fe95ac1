#include "GamePlay/Battle/RoleControl.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Transform.h"

namespace {

const PropertyId fresnel("_FresnelON");

} // namespace

void HookItem::Describe(FieldTable<HookItem>& table) {
    table.Field<&HookItem::Name>("Name").Field<&HookItem::Trf>("Trf");
}

DEFINE_TYPE(RoleControl) {
    table.Field<&RoleControl::modeRenderer>("modeRenderer")
        .Field<&RoleControl::hitColor>("hitColor")
        .Field<&RoleControl::keepTime>("keepTime")
        .Field<&RoleControl::hooks>("hooks");
}

Handle<Transform> RoleControl::GetHookTrf(const std::string& name) {
    if (!hookDict) {
        BuildHooks();
    }
    const auto found = hookDict->find(name);
    return found != hookDict->end() ? found->second : nullptr;
}

void RoleControl::HitFlash() {
    if (modeRenderer) {
        curFlashCoroutine = StartRoutine(Flash());
    }
}

void RoleControl::StopHitFlash() {
    if (curFlashCoroutine && !curFlashCoroutine.IsDone()) {
        curFlashCoroutine.Stop();
        SetFresnel(0);
    }
    curFlashCoroutine = {};
}

void RoleControl::BuildHooks() {
    hookDict.emplace();
    if (!hooks) {
        return;
    }
    for (const HookItem& hook : hooks->items) {
        if (!hookDict->try_emplace(hook.Name, hook.Trf).second) {
            Log::Error("{}: a second hook named {}, the hooks from there on are left out",
                       GetName(), hook.Name);
            return;
        }
    }
}

Routine RoleControl::Flash() {
    SetFresnel(1);
    co_await WaitForSeconds{keepTime};
    SetFresnel(0);
    curFlashCoroutine = {};
}

void RoleControl::SetFresnel(float value) {
    if (const Ref<Material> material = modeRenderer ? modeRenderer->GetMaterial() : nullptr) {
        material->SetFloat(fresnel, value);
    }
}
