#pragma once

#include "Engine/Scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class EffectDisplayConfig;
class SkillDisplayConfig;
class SkillManager;
inline namespace Engine {
class Gui;
} // namespace Engine

/// Lets an author watch a skill or an effect group outside the game: spawns a hero, an attacker
/// and a row of defenders from templates, points the main camera at them, and draws a panel of
/// buttons that cast the record, stop it and pause every skill. It ticks the shared skill manager
/// in the fixed steps in which nothing else does, and drains the main-thread queue every frame.
/// Whatever hosts the preview scene makes it with `GetInstance`; the scene owns it. Main thread.
class SkillPreviewManager final : public Component {
    DECLARE_TYPE(SkillPreviewManager, Component)

public:
    static inline Handle<SkillPreviewManager> instance;

    /// The skill panel is shown; it wins over the effect panel.
    bool isSkillPreview = false;
    bool isEffectPreview = false;
    Ref<SkillDisplayConfig> skillConfig;
    Ref<EffectDisplayConfig> effectConfig;
    /// The commander.
    Handle<SceneObject> hero;
    /// The caster.
    Handle<SceneObject> attacker;
    /// The targets.
    std::vector<Handle<Transform>> defenders;
    /// The id of the last cast, which the stop button ends.
    std::optional<std::string> timeline;

    /// Makes a panel on an object of its own when none is alive.
    static Handle<SkillPreviewManager> GetInstance();

    /// Replaces what an earlier start spawned. Without a soldier template only the hero comes,
    /// and no panel.
    void StartSkillPreview(const Handle<SceneObject>& heroTemplate,
                           const Handle<SceneObject>& soldierTemplate, int enemyCnt,
                           const Ref<SkillDisplayConfig>& config);
    /// `count` copies of the hero template stand as the targets.
    void StartEffectPreview(const Handle<SceneObject>& heroTemplate, int count,
                            const Ref<EffectDisplayConfig>& config);

    void FixedUpdate() override;
    void Update() override;
    void OnGUI() override;

private:
    void DestroyLast();
    /// `count` copies of `original` in a row, named "defender_0" and on.
    void SpawnDefenders(const Handle<SceneObject>& original, int count);
    void DrawSkillPanel(Gui& gui, SkillManager& manager);
    void DrawEffectPanel(Gui& gui, SkillManager& manager);
    Handle<Transform> Commander() const;
    Handle<Transform> Caster() const;

    /// The manager's count of ticks after the last step's, or none before the first step.
    std::optional<std::uint64_t> ticksSeen;
};
