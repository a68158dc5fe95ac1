#include "GamePlay/Battle/ControllerManager.h"

#include "Engine/Base/Log.h"
#include "GamePlay/App/GameManager.h"

#include <stdexcept>

Ref<ControllerManager> ControllerManager::GetInstance() {
    static const auto& instance = *new Ref(MakeRef<ControllerManager>());
    return instance;
}

void ControllerManager::Init() {
    GameManager::GetInstance()->AddUpdateDelegate({this, &ControllerManager::Update});
    InitValues();
}

void ControllerManager::InitValues() {
    values = &roleDict;
}

void ControllerManager::Update() {
    if (!values) {
        return;
    }
    const std::uint64_t walked = version;
    for (auto entry = values->begin(); entry != values->end(); ++entry) {
        // The controller may drop itself from the registry in its Update: hold it meanwhile.
        if (const Ref<BaseController> role = entry->second; role && !role->HasLostObject()) {
            role->Update();
        }
        if (version != walked) {
            throw std::logic_error("the registry of controllers changed while it was being walked");
        }
    }
}

void ControllerManager::Add(const std::string& id, const Ref<BaseController>& role) {
    auto [entry, added] = roleDict.try_emplace(id, role);
    if (!added) {
        Log::Warning("Already has a role named:{}", id);
        entry->second = role;
    }
    ++version;
}

Ref<BaseController> ControllerManager::Find(const std::string& id, bool) const {
    const auto entry = roleDict.find(id);
    return entry != roleDict.end() ? entry->second : nullptr;
}

void ControllerManager::Remove(const std::string& id) {
    if (roleDict.erase(id) > 0) {
        ++version;
    }
}
