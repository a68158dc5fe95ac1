#include "GamePlay/Battle/ControllerManager.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Prefetch.h"
#include "Engine/Base/ScopeExit.h"
#include "GamePlay/App/GameManager.h"

#include <algorithm>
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
    ++walks;
    const ScopeExit done([this] {
        if (--walks == 0) {
            released.clear();
        }
    });
    // By position: an entry is read again only while the registry is as it was. A large
    // registry lies beyond the processor's caches, so the walk asks for a controller some entries
    // ahead, for what it reads once that has come, and for what that leads to after it.
    for (std::size_t at = 0; at < values->size(); ++at) {
        PrefetchAhead<2, 4>(
            at, values->size(), [this](std::size_t index) { return (*values)[index].role.Get(); },
            [](const BaseController& ahead, int level) { ahead.Prefetch(level); });
        if (BaseController* const role = (*values)[at].role.Get(); role && !role->HasLostObject()) {
            role->Update();
        }
        if (version != walked) {
            throw std::logic_error("the registry of controllers changed while it was being walked");
        }
    }
}

void ControllerManager::Add(const std::string& id, const Ref<BaseController>& role) {
    const auto entry = Seek(roleDict, id);
    if (entry != roleDict.end() && entry->id == id) {
        Log::Warning("Already has a role named:{}", id);
        Release(std::exchange(entry->role, role));
    } else {
        roleDict.insert(entry, {id, role});
    }
    ++version;
}

Ref<BaseController> ControllerManager::Find(const std::string& id, bool) const {
    const auto entry = Seek(roleDict, id);
    return entry != roleDict.end() && entry->id == id ? entry->role : nullptr;
}

void ControllerManager::Remove(const std::string& id) {
    if (const auto entry = Seek(roleDict, id); entry != roleDict.end() && entry->id == id) {
        Release(std::move(entry->role));
        roleDict.erase(entry);
        ++version;
    }
}

void ControllerManager::Release(Ref<BaseController>&& role) {
    if (walks > 0 && role) {
        released.push_back(std::move(role));
    }
}
