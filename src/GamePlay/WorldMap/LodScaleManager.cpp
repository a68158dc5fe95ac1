#include "GamePlay/WorldMap/LodScaleManager.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace {

/// What an id holds, from the first `New` that handed it out to the end of the run.
struct LodScale {
    Handle<Transform> trans;
    int scaleCfgId = 1;
    float defaultScale = 1;
    bool isActive = false;
    bool isFree = false;
};

/// A configuration with the value it gives for the camera of the pass `cachedPass`. Keeping the
/// value here, rather than in a table that each pass empties, lets a pass forget every value by
/// counting up, without freeing or allocating.
struct Configuration {
    LodScaleRatioGroup ratios;
    float value = 0;
    std::uint64_t cachedPass = 0;
};

struct Registry {
    /// By id: ids are handed out from 0 up, and records are never dropped.
    std::vector<LodScale> records;
    /// The active ids in the order they were enabled.
    std::vector<int> active;
    /// Freed ids; the last is reused first.
    std::vector<int> pool;
    std::unordered_map<int, Configuration> configurations;
    LodScaleData camera;
    std::uint64_t pass = 1;
};

Registry& GetRegistry() {
    return Immortal<Registry>();
}

/// Null for an id that was never handed out.
LodScale* FindRecord(int id) {
    std::vector<LodScale>& records = GetRegistry().records;
    return id >= 0 && static_cast<std::size_t>(id) < records.size() ? &records[id] : nullptr;
}

/// The index of the level's curve.
int CheckLevel(int lod) {
    if (lod < 1 || lod > LodScaleRatioGroup::levelCount) {
        throw std::out_of_range(fmt::format("the detail level {} is outside 1 to {}", lod,
                                            LodScaleRatioGroup::levelCount));
    }
    return lod - 1;
}

void Rescale(const LodScale& record) {
    Transform* const transform = record.trans.Get();
    if (!transform) {
        return;
    }
    const float scale = record.defaultScale * LodScaleManager::GetScaleValue(record.scaleCfgId);
    transform->SetLocalScale({scale, scale, scale});
}

} // namespace

float LodScaleRatio::Evaluate(float h) const {
    const float value = a * h * h + b * h;
    // Also NaN gives 0: no object should take a scale that is not a number.
    return value > 0 ? value : 0;
}

int LodScaleManager::New(const Handle<SceneObject>& go, int scaleCfgId, float scaleValue) {
    Registry& registry = GetRegistry();
    int id = 0;
    if (registry.pool.empty()) {
        id = static_cast<int>(registry.records.size());
        registry.records.emplace_back();
    } else {
        id = registry.pool.back();
        registry.pool.pop_back();
        registry.records[id].isFree = false;
    }
    LodScale& record = registry.records[id];
    if (go) {
        record.trans = go->GetTransform();
        record.scaleCfgId = scaleCfgId;
    }
    record.defaultScale = scaleValue;
    try {
        Enable(id);
    } catch (const std::exception&) {
        // The script never learns the id, so nobody else would give it back.
        Remove(id);
        throw;
    }
    return id;
}

void LodScaleManager::Enable(int id) {
    LodScale* const record = FindRecord(id);
    if (!record || record->isActive) {
        return;
    }
    Registry& registry = GetRegistry();
    registry.active.push_back(id);
    record->isActive = true;
    if (!registry.configurations.empty() && registry.camera.lod > 0) {
        Rescale(*record);
    }
}

void LodScaleManager::Disable(int id) {
    LodScale* const record = FindRecord(id);
    if (!record || !record->isActive) {
        return;
    }
    std::erase(GetRegistry().active, id);
    record->isActive = false;
}

void LodScaleManager::Remove(int id) {
    Disable(id);
    LodScale* const record = FindRecord(id);
    if (!record) {
        return;
    }
    record->trans = nullptr;
    if (!record->isFree) {
        record->isFree = true;
        GetRegistry().pool.push_back(id);
    }
}

void LodScaleManager::SetDefaultScale(int id, float scale) {
    if (LodScale* const record = FindRecord(id)) {
        record->defaultScale = scale;
    }
}

void LodScaleManager::SetFovRatio(int id, float a, float b) {
    GetRegistry().configurations[id].ratios.fovRatio = {a, b};
}

void LodScaleManager::SetLodRatio(int id, int lod, float a, float b) {
    // Checked before the configuration is made, so that a refused call leaves none behind.
    const int level = CheckLevel(lod);
    GetRegistry().configurations[id].ratios.lodRatio[level] = {a, b};
}

void LodScaleManager::Scale(float maxFov, int lod, float y, float fov) {
    Registry& registry = GetRegistry();
    registry.camera = {maxFov, lod, y, fov};
    ++registry.pass;
    // Scaling calls nothing that could change the list.
    for (const int id : registry.active) {
        Rescale(registry.records[id]);
    }
}

void LodScaleManager::ScaleOne(int id, float maxFov, int lod, float y, float fov) {
    if (const LodScale* const record = FindRecord(id)) {
        GetRegistry().camera = {maxFov, lod, y, fov};
        Rescale(*record);
    }
}

float LodScaleManager::GetScaleValue(int id) {
    Registry& registry = GetRegistry();
    const auto found = registry.configurations.find(id);
    if (found == registry.configurations.end()) {
        throw std::out_of_range(fmt::format("the scale configuration {} is not set", id));
    }
    Configuration& configuration = found->second;
    if (configuration.cachedPass != registry.pass) {
        const LodScaleData& camera = registry.camera;
        configuration.value =
            camera.fov < camera.maxFov
                ? configuration.ratios.fovRatio.Evaluate(camera.fov)
                : configuration.ratios.lodRatio[CheckLevel(camera.lod)].Evaluate(camera.y);
        configuration.cachedPass = registry.pass;
    }
    return configuration.value;
}
