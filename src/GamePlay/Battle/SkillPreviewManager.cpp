/*
 * Runs a preview in two stages: a start call clears the last set, spawns copies and raises a flag,
 * and the GUI callback then draws the panel that the flags select. The buttons hand the spawned
 * transforms and the id from the stored config to the shared skill manager, which does the
 * playing. What a cast returns is kept in `timeline`, where the stop button finds it. The fixed
 * step compares tick counts to decide whether to drive that manager itself.
 */
#include "GamePlay/Battle/SkillPreviewManager.h"

#include "Core.Runtime/Frame/MainThreadActionQueue.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/DebugGui/Gui.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "GamePlay/Battle/SkillDisplayConfig.h"
#include "GamePlay/Battle/SkillManager.h"

DEFINE_TYPE(SkillPreviewManager) {}

namespace {

constexpr Rect pauseButton{10, 10, 120, 40};
constexpr Rect stopButton{10, 110, 120, 40};

/// A copy facing along x, at `position` or where the original stands.
Handle<SceneObject> Spawn(const Handle<SceneObject>& original, std::string name,
                          std::optional<Vector3> position = {}) {
    const Handle<SceneObject> copy = Instantiate(original, {.position = position});
    copy->SetName(std::move(name));
    // A turn of 90 degrees about y points the copy's +z along +x, towards the defenders' row at x
    // = 5.
    copy->GetTransform().SetLocalEulerAngles({0, 90, 0});
    return copy;
}

void PointMainCamera() {
    if (const Handle<Camera> camera = Camera::GetMain()) {
        // Behind the origin, 2 up, tilted 20 degrees down and looking along +x, so that the row at
        // x = 5 lies ahead.
        camera->GetTransform().SetPosition({-3.15f, 2, 0});
        camera->GetTransform().SetLocalEulerAngles({20, 90, 0});
    }
}

} // namespace

Handle<SkillPreviewManager> SkillPreviewManager::GetInstance() {
    if (!instance) {
        instance = SceneObject::Create("SkillPreviewManager")->AddComponent<SkillPreviewManager>();
    }
    return instance;
}

void SkillPreviewManager::StartSkillPreview(const Handle<SceneObject>& heroTemplate,
                                            const Handle<SceneObject>& soldierTemplate,
                                            int enemyCnt, const Ref<SkillDisplayConfig>& config) {
    // Must come before the spawns, which overwrite the handles through which the earlier copies
    // are destroyed.
    DestroyLast();
    skillConfig = config;
    PointMainCamera();
    if (heroTemplate) {
        hero = Spawn(heroTemplate, "hero", Vector3{0, 0, 3});
    }
    if (!soldierTemplate) {
        return;
    }
    // No place is given, so the attacker stands where its template does, unlike the hero and the
    // defenders.
    attacker = Spawn(soldierTemplate, "attacker");
    SpawnDefenders(soldierTemplate, enemyCnt);
    isSkillPreview = true;
}

void SkillPreviewManager::StartEffectPreview(const Handle<SceneObject>& heroTemplate, int count,
                                             const Ref<EffectDisplayConfig>& config) {
    DestroyLast();
    effectConfig = config;
    PointMainCamera();
    if (heroTemplate) {
        SpawnDefenders(heroTemplate, count);
    }
    isEffectPreview = true;
}

void SkillPreviewManager::SpawnDefenders(const Handle<SceneObject>& original, int count) {
    for (int i = 0; i < count; ++i) {
        // Three defenders stand at z = 0, 5 and 10; a count of 0 or less leaves the row empty.
        const Vector3 place{5, 0, 5 * float(i)};
        defenders.push_back(
            &Spawn(original, "defender_" + std::to_string(i), place)->GetTransform());
    }
}

void SkillPreviewManager::DestroyLast() {
    Object::Destroy(hero);
    Object::Destroy(attacker);
    for (const Handle<Transform>& defender : defenders) {
        // A defender may have gone since it was spawned, and its handle must not be followed then.
        if (defender) {
            Object::Destroy(&defender->GetSceneObject());
        }
    }
    // `SpawnDefenders` only appends, so handles left here would still be passed to later casts as
    // targets.
    defenders.clear();
}

void SkillPreviewManager::FixedUpdate() {
    // The host's start-up and the editor's client tick the shared manager already, and a second
    // tick would run every preview at twice its speed: a step that finds that someone ticked it
    // since the last leaves it to them. The first step only looks.
    SkillManager& manager = *SkillManager::GetInstance();
    // With 7 seen last, a count still at 7 means nobody ticked, and this step does; a count of 8
    // means someone did. An empty `ticksSeen` equals no count, which is what keeps the first step
    // from ticking.
    if (ticksSeen == manager.GetFixedUpdateCount()) {
        manager.FixedUpdate();
    }
    // Read again after a tick of its own, or the next step would take that tick for someone
    // else's.
    ticksSeen = manager.GetFixedUpdateCount();
}

void SkillPreviewManager::Update() {
    MainThreadActionQueue::Process();
}

void SkillPreviewManager::OnGUI() {
    if (!isSkillPreview && !isEffectPreview) {
        return;
    }
    Gui gui(*this);
    SkillManager& manager = *SkillManager::GetInstance();
    if (gui.ButtonAt(pauseButton, "切换暂停")) {
        manager.Pause(!manager.isPause);
    }
    if (isSkillPreview) {
        DrawSkillPanel(gui, manager);
    } else {
        DrawEffectPanel(gui, manager);
    }
    // Shown only while an id is held. A timeline that ends by itself does not empty the id here,
    // so the button stays until it is pressed or a cast replaces the id.
    if (timeline && gui.ButtonAt(stopButton, "停止当前技能")) {
        manager.StopSkill(*timeline);
        timeline.reset();
    }
}

void SkillPreviewManager::DrawSkillPanel(Gui& gui, SkillManager& manager) {
    if (!skillConfig) {
        return;
    }
    const int id = skillConfig->id;
    const std::string label = std::to_string(id);
    // The three buttons carry the same id and differ by place: the left one casts the group, the
    // middle one pre-casts it, and the right one plays its hit on the defenders with no caster or
    // commander.
    if (gui.ButtonAt({10, 60, 120, 40}, label)) {
        timeline = manager.CastSkillGroup(id, Caster(), Commander(), defenders, {});
    }
    if (gui.ButtonAt({140, 60, 120, 40}, label)) {
        timeline = manager.PreCastSkillGroup(id, Caster(), Commander(), defenders);
    }
    if (gui.ButtonAt({270, 60, 120, 40}, label)) {
        timeline = manager.CastSkillHitGroup(id, defenders);
    }
}

void SkillPreviewManager::DrawEffectPanel(Gui& gui, SkillManager& manager) {
    if (!effectConfig) {
        return;
    }
    const int id = effectConfig->id;
    if (gui.ButtonAt({10, 60, 120, 40}, std::to_string(id))) {
        timeline = manager.CastEffectGroup(id, defenders, {}, 0, {});
    }
}

// Null when the preview has no hero; the skill panel still casts then, and passes the null on.
Handle<Transform> SkillPreviewManager::Commander() const {
    return hero ? &hero->GetTransform() : nullptr;
}

Handle<Transform> SkillPreviewManager::Caster() const {
    return attacker ? &attacker->GetTransform() : nullptr;
}
