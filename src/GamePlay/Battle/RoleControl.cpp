/*
 * Serves two separate needs of a unit's model. The authored hooks become a table from name to
 * transform, built once it is needed, and a hit starts a routine that switches a shader value on,
 * waits and switches it off. Stopping a flash early has to do that last step itself.
 */
#include "GamePlay/Battle/RoleControl.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Transform.h"

#include <fmt/format.h>

#include <stdexcept>

void HookItem::Describe(FieldTable<HookItem>& table) {
    table.Field<&HookItem::Name>("Name").Field<&HookItem::Trf>("Trf");
}

DEFINE_TYPE(RoleControl) {
    table.Field<&RoleControl::modeRenderer>("modeRenderer")
        .Field<&RoleControl::hitColor>("hitColor")
        .Field<&RoleControl::keepTime>("keepTime")
        .Field<&RoleControl::hooks>("hooks");
}

namespace {

const PropertyId fresnelOn("_FresnelON");

} // namespace

Handle<Transform> RoleControl::GetHookTrf(const std::string& name) {
    if (!hookDict) {
        BuildHookDict();
    }
    const auto found = hookDict->find(name);
    return found != hookDict->end() ? found->second : nullptr;
}

void RoleControl::HitFlash() {
    // `Flash` uses the renderer unchecked, so it is tested before the routine starts.
    if (modeRenderer) {
        curFlashCoroutine = StartRoutine(Flash());
    }
}

void RoleControl::StopHitFlash() {
    if (curFlashCoroutine.IsDone()) {
        return;
    }
    // A stopped routine never reaches its own switch-off, so the material is darkened below.
    curFlashCoroutine.Stop();
    curFlashCoroutine = {};
    if (const Ref<Material> material = modeRenderer ? modeRenderer->GetMaterial() : nullptr) {
        material->SetFloat(fresnelOn, 0);
    }
}

void RoleControl::BuildHookDict() {
    // Starts from an empty table, so `Start` can build it again after an early lookup without
    // taking the same hooks for duplicates. The table exists even after a throw, and later lookups
    // then use the hooks entered before the repeated name.
    hookDict.emplace();
    for (const HookItem& hook : hooks) {
        if (!hookDict->try_emplace(hook.Name, hook.Trf).second) {
            throw std::invalid_argument(
                fmt::format("'{}' has two hooks named '{}'", GetName(), hook.Name));
        }
    }
}

Routine RoleControl::Flash() {
    // The material that lights up is the one that goes dark, whatever happens to the renderer.
    const Ref<Material> material = modeRenderer->GetMaterial();
    if (material) {
        material->SetFloat(fresnelOn, 1);
    }
    co_await WaitForSeconds{keepTime};
    if (material) {
        material->SetFloat(fresnelOn, 0);
    }
    curFlashCoroutine = {};
}
