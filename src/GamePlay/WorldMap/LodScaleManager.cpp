#include "GamePlay/WorldMap/LodScaleManager.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

/// A configuration with the value it gives for the camera of the pass `cachedPass`. Keeping the
/// value here, rather than in a table that each pass empties, lets a pass forget every value by
/// counting up, without freeing or allocating.
struct Configuration {
    LodScaleRatioGroup ratios;
    float value = 0;
    std::uint64_t cachedPass = 0;
};

constexpr std::uint32_t inactive = UINT32_MAX;

/// What an id holds, from the first `New` that handed it out to the end of the run. Kept small: a
/// rescale pass reads one for each active id.
struct LodScale {
    Handle<Transform> trans;
    /// Found on first use: configurations are never dropped, and their nodes never move.
    Configuration* configuration = nullptr;
    int scaleCfgId = 1;
    float defaultScale = 1;
    /// Where the id stands in the active list; `inactive` outside it.
    std::uint32_t position = inactive;
    bool isFree = false;
};

/// The index of the level's curve.
int CheckLevel(int lod) {
    if (lod < 1 || lod > LodScaleRatioGroup::levelCount) {
        throw std::out_of_range(fmt::format("the detail level {} is outside 1 to {}", lod,
                                            LodScaleRatioGroup::levelCount));
    }
    return lod - 1;
}

struct Registry {
    /// Null for an id that was never handed out.
    LodScale* FindRecord(int id) {
        return id >= 0 && static_cast<std::size_t>(id) < records.size() ? &records[id] : nullptr;
    }

    Configuration& FindConfiguration(int id) {
        const auto found = configurations.find(id);
        if (found == configurations.end()) {
            throw std::out_of_range(fmt::format("the scale configuration {} is not set", id));
        }
        return found->second;
    }

    float GetValue(Configuration& configuration) const {
        if (configuration.cachedPass != pass) {
            configuration.value =
                camera.fov < camera.maxFov
                    ? configuration.ratios.fovRatio.Evaluate(camera.fov)
                    : configuration.ratios.lodRatio[CheckLevel(camera.lod)].Evaluate(camera.y);
            configuration.cachedPass = pass;
        }
        return configuration.value;
    }

    void Rescale(LodScale& record) {
        Transform* const transform = record.trans.Get();
        if (!transform) {
            return;
        }
        if (!record.configuration) {
            record.configuration = &FindConfiguration(record.scaleCfgId);
        }
        const float scale = record.defaultScale * GetValue(*record.configuration);
        transform->SetLocalScale({scale, scale, scale});
    }

    void Activate(int id) {
        records[id].position = static_cast<std::uint32_t>(active.size());
        active.push_back(id);
    }

    // An id leaves a hole where it stood, so that leaving costs the same however long the list
    // is and the others keep their order; the holes are closed up once they are half the list.
    void Deactivate(LodScale& record) {
        active[std::exchange(record.position, inactive)] = hole;
        if (++holes * 2 > active.size()) {
            CloseHoles();
        }
    }

    void CloseHoles() {
        std::erase(active, hole);
        for (std::size_t i = 0; i < active.size(); ++i) {
            records[active[i]].position = static_cast<std::uint32_t>(i);
        }
        holes = 0;
    }

    static constexpr int hole = -1;

    /// By id: ids are handed out from 0 up, and records are never dropped.
    std::vector<LodScale> records;
    /// The active ids in the order they were enabled, and the holes of those that left.
    std::vector<int> active;
    std::size_t holes = 0;
    /// Freed ids; the last is reused first.
    std::vector<int> pool;
    std::unordered_map<int, Configuration> configurations;
    LodScaleData camera;
    std::uint64_t pass = 1;
};

Registry& GetRegistry() {
    return Immortal<Registry>();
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
        record.configuration = nullptr;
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
    Registry& registry = GetRegistry();
    LodScale* const record = registry.FindRecord(id);
    if (!record || record->position != inactive) {
        return;
    }
    registry.Activate(id);
    if (!registry.configurations.empty() && registry.camera.lod > 0) {
        registry.Rescale(*record);
    }
}

void LodScaleManager::Disable(int id) {
    LodScale* const record = GetRegistry().FindRecord(id);
    if (record && record->position != inactive) {
        GetRegistry().Deactivate(*record);
    }
}

void LodScaleManager::Remove(int id) {
    Disable(id);
    LodScale* const record = GetRegistry().FindRecord(id);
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
    if (LodScale* const record = GetRegistry().FindRecord(id)) {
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
    // Scaling calls nothing that could change the list. On a large map the handles' records of
    // life lie beyond the processor's caches, so the pass asks for them a few objects ahead.
    constexpr std::size_t ahead = 8;
    const std::vector<int>& active = registry.active;
    for (std::size_t i = 0; i < active.size(); ++i) {
        if (i + ahead < active.size() && active[i + ahead] != Registry::hole) {
            registry.records[active[i + ahead]].trans.Prefetch();
        }
        if (active[i] != Registry::hole) {
            registry.Rescale(registry.records[active[i]]);
        }
    }
}

void LodScaleManager::ScaleOne(int id, float maxFov, int lod, float y, float fov) {
    Registry& registry = GetRegistry();
    if (LodScale* const record = registry.FindRecord(id)) {
        registry.camera = {maxFov, lod, y, fov};
        registry.Rescale(*record);
    }
}

float LodScaleManager::GetScaleValue(int id) {
    Registry& registry = GetRegistry();
    return registry.GetValue(registry.FindConfiguration(id));
}
