#include "GamePlay/WorldMap/LodScaleManager.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/LifeTie.h"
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

/// What an id holds, from the first `New` that handed it out to the end of the run.
struct LodScale {
    /// While it lives: the tie forgets it as it ends, so that nothing reads its record of life.
    Transform* transform = nullptr;
    LifeTie tie;
    /// Found on first use: configurations are never dropped, and their nodes never move.
    Configuration* configuration = nullptr;
    int scaleCfgId = 1;
    float defaultScale = 1;
    /// Where the id stands in the active list; `inactive` outside it.
    std::uint32_t position = inactive;
    bool isFree = false;
};

/// An active id with a copy of what a rescale pass reads of its record, so that the pass reads
/// the list in order and then only the transforms.
struct ActiveScale {
    /// Null for a hole, and once the transform has ended.
    Transform* transform = nullptr;
    Configuration* configuration = nullptr;
    float defaultScale = 1;
    /// `Registry::hole` where an id left.
    int id = 0;
};

/// The index of the level's curve.
int CheckLevel(int lod) {
    if (lod < 1 || lod > LodScaleRatioGroup::levelCount) {
        throw std::out_of_range(fmt::format("the detail level {} is outside 1 to {}", lod,
                                            LodScaleRatioGroup::levelCount));
    }
    return lod - 1;
}

struct Registry;
Registry& GetRegistry();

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

    /// The id's configuration, found on first use.
    Configuration& ConfigurationOf(int id) {
        LodScale& record = records[id];
        if (!record.configuration) {
            record.configuration = &FindConfiguration(record.scaleCfgId);
            Copy(id);
        }
        return *record.configuration;
    }

    void Rescale(Transform& transform, Configuration& configuration, float defaultScale) {
        const float scale = defaultScale * GetValue(configuration);
        transform.SetLocalScale({scale, scale, scale});
    }

    void Rescale(int id) {
        const LodScale& record = records[id];
        if (record.transform) {
            Rescale(*record.transform, ConfigurationOf(id), record.defaultScale);
        }
    }

    void Follow(int id, Transform* transform) {
        LodScale& record = records[id];
        record.transform = transform;
        // The tie of an earlier transform goes first, so that its end cannot forget this one.
        record.tie.Untie();
        if (transform) {
            record.tie =
                LifeTie(Handle<Transform>(transform), [id] { GetRegistry().Follow(id, nullptr); });
        }
        Copy(id);
    }

    /// Brings the id's entry in the active list up to date with its record.
    void Copy(int id) {
        const LodScale& record = records[id];
        if (record.position != inactive) {
            active[record.position] = {record.transform, record.configuration, record.defaultScale,
                                       id};
        }
    }

    void Activate(int id) {
        records[id].position = static_cast<std::uint32_t>(active.size());
        active.emplace_back();
        Copy(id);
    }

    // An id leaves a hole where it stood, so that leaving costs the same however long the list
    // is and the others keep their order; the holes are closed up once they are half the list.
    void Deactivate(LodScale& record) {
        active[std::exchange(record.position, inactive)] = {.id = hole};
        if (++holes * 2 > active.size()) {
            CloseHoles();
        }
    }

    void CloseHoles() {
        std::erase_if(active, [](const ActiveScale& entry) { return entry.id == hole; });
        for (std::size_t i = 0; i < active.size(); ++i) {
            records[active[i].id].position = static_cast<std::uint32_t>(i);
        }
        holes = 0;
    }

    static constexpr int hole = -1;

    /// By id: ids are handed out from 0 up, and records are never dropped.
    std::vector<LodScale> records;
    /// The active ids in the order they were enabled, and the holes of those that left.
    std::vector<ActiveScale> active;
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
        record.scaleCfgId = scaleCfgId;
        record.configuration = nullptr;
        registry.Follow(id, &go->GetTransform());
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
        registry.Rescale(id);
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
    GetRegistry().Follow(id, nullptr);
    if (!record->isFree) {
        record->isFree = true;
        GetRegistry().pool.push_back(id);
    }
}

void LodScaleManager::SetDefaultScale(int id, float scale) {
    if (LodScale* const record = GetRegistry().FindRecord(id)) {
        record->defaultScale = scale;
        GetRegistry().Copy(id);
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
    // Scaling calls nothing that could change the list, nor end a transform.
    for (const ActiveScale& entry : registry.active) {
        if (Transform* const transform = entry.transform) {
            Configuration& configuration =
                entry.configuration ? *entry.configuration : registry.ConfigurationOf(entry.id);
            registry.Rescale(*transform, configuration, entry.defaultScale);
        }
    }
}

void LodScaleManager::ScaleOne(int id, float maxFov, int lod, float y, float fov) {
    Registry& registry = GetRegistry();
    if (registry.FindRecord(id)) {
        registry.camera = {maxFov, lod, y, fov};
        registry.Rescale(id);
    }
}

float LodScaleManager::GetScaleValue(int id) {
    Registry& registry = GetRegistry();
    return registry.GetValue(registry.FindConfiguration(id));
}
