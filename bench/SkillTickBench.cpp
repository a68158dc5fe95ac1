// The skill tick with many timelines running, each keeping an endless effect on its target, as an
// aura does: a tick visits every timeline, caster and effect, and should cost the same per
// timeline however many run, and allocate nothing.
#include "Core.Runtime/FakeGameClient.h"
#include "Core.Runtime/Frame/UnityMain.h"
#include "Core.Runtime/Resources/PathUtils.h"
#include "Core.Runtime/Resources/Pool.h"
#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Content/Packing/AssetPacker.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/Battle/SkillManager.h"
#include "Support/Allocations.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr const char* aura = "Assets/Fx/Aura.prefab";

/// Packs a skill whose one entry keeps an aura on its target until it is stopped.
void UseSkills() {
    [[maybe_unused]] static const bool done = [] {
        const std::string root = std::filesystem::temp_directory_path() / "SkillTickBench";
        std::filesystem::remove_all(root);
        Platform::Get().persistentDataDirectory = root + "/data";
        Files::Write(root + "/project/" + aura, R"({"name": "Aura"})");
        Files::Write(root + "/project/Assets/Art/SkillConfig/1.Asset",
                     R"({"type": "SkillDisplayConfig", "castList": [
                         {"effect": {"effectPath": "Assets/Fx/Aura.prefab", "isPosTarget": true,
                                     "duration": -1}}]})");
        AssetPacker::Pack(root + "/project", PathUtils::GetAssetBundlePath(""));
        Testing::FakeGameClient::Install().SetUseReleaseResource(true);
        UnityMain::Instance();
        ResourceHelper::GetInstance()->Setup();
        return true;
    }();
}

void SkillTick(benchmark::State& state) {
    UseSkills();
    const auto count = static_cast<int>(state.range(0));
    // Parked auras, so that every cast gets its object in the tick in which it fires.
    const Ref<Pool> pool = Pool::GetInstance();
    std::vector<Handle<SceneObject>> auras;
    for (int i = 0; i < count; ++i) {
        auras.push_back(pool->GetObj(aura));
    }
    for (const Handle<SceneObject>& each : auras) {
        pool->DestroyObj(each);
    }

    const auto manager = MakeRef<SkillManager>();
    manager->SetSkillLimit(count);
    const Handle<SceneObject> caster = SceneObject::Create("Caster");
    std::vector<Handle<SceneObject>> targets;
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) {
        targets.push_back(SceneObject::Create("Target"));
        ids.push_back(*manager->CastSkill(1, caster->GetTransform(), nullptr,
                                          targets.back()->GetTransform(), {}));
    }
    // Fires every caster and warms the pooled lists.
    for (int i = 0; i < 3; ++i) {
        manager->FixedUpdate();
    }
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            manager->FixedUpdate();
        }
    }
    state.SetItemsProcessed(state.iterations() * count);

    for (const std::string& id : ids) {
        manager->StopSkill(id);
    }
    manager->FixedUpdate();
    manager->FixedUpdate();
    for (const Handle<SceneObject>& target : targets) {
        Object::DestroyImmediate(target);
    }
    Object::DestroyImmediate(caster);
}
BENCHMARK(SkillTick)->Arg(50)->Arg(5'000);

const Bench::Ratio scaling("Cost per timeline, 5,000 running / 50", "SkillTick/5000",
                           "SkillTick/50", Bench::AtMost(1.5));
const Bench::Counter garbage("Allocations of a warm tick", "SkillTick/5000", "allocations",
                             Bench::AtMost(0));

} // namespace
