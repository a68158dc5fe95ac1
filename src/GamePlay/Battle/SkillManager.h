#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Transform.h"
#include "GamePlay/Battle/SkillDisplayConfig.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class SkillTimeLine;

/// Shows the skills that the scripts decide on: expands a skill's or an effect's display record
/// into a timeline of animator triggers, effects, bullets and sounds, and ticks every running
/// timeline once a fixed step. The scripts hear of each hit through `OnDamageCall`, once per
/// target and cast entry. The shared instance is ticked from the fixed-step list once `Init` has
/// run; one made with `New` is ticked by whoever calls its `FixedUpdate`. Main thread.
class SkillManager final : public RefCounted {
public:
    /// Receives the target that is hit, also when it has been destroyed meanwhile.
    using OnDamageCall = Callback<void(Handle<Transform>), "SkillManager.OnDamageCall">;
    using EffectArrived = Callback<void(Handle<SceneObject>)>;

    static Ref<SkillManager> GetInstance();

    SkillManager();
    ~SkillManager() override;

    static inline std::string skillPath = "Assets/Art/SkillConfig/{0}.Asset";
    static inline std::string effectPath = "Assets/Art/EffectConfig/{0}.Asset";
    /// The longest flight of a bullet, in seconds.
    static inline float BulletMaxTime = 10;

    /// While set, nothing is ticked.
    bool isPause = false;
    /// The last timeline id handed out; ids are never reused.
    std::int64_t nowId = 0;
    /// The most timelines of one skill id that may run at once.
    int skillLimit = 500;

    /// Adds `FixedUpdate` to the fixed-step list; each call adds one more entry.
    void Init();
    /// One tick of every running timeline. A tick asked for by a callback inside a tick is
    /// dropped: the timelines are half-way through theirs.
    void FixedUpdate();
    /// How often `FixedUpdate` has been called, paused or not: tells one who might tick the
    /// manager whether someone else does.
    std::uint64_t GetFixedUpdateCount() const { return fixedUpdateCount; }

    // Each cast returns the new timeline's id; null when the display record does not load; and
    // for the skill casts "" when the skill already runs `skillLimit` timelines, after the
    // callback has heard of every target.
    std::optional<std::string> CastSkill(int skillId, const Handle<Transform>& caster,
                                         const Handle<Transform>& commander,
                                         const Handle<Transform>& target,
                                         const OnDamageCall& OnDamageCallback);
    std::optional<std::string> CastSkillGroup(int skillId, const Handle<Transform>& caster,
                                              const Handle<Transform>& commander,
                                              std::span<const Handle<Transform>> targets,
                                              const OnDamageCall& OnDamageCallback);
    std::optional<std::string> CastAttackSkill(int skillId, const Handle<Transform>& caster,
                                               const Handle<Transform>& target,
                                               Vector3 targetOffset, float delayTime);
    /// Without hit effects and without callback.
    std::optional<std::string> PreCastSkillGroup(int skillId, const Handle<Transform>& caster,
                                                 const Handle<Transform>& commander,
                                                 std::span<const Handle<Transform>> targets,
                                                 Vector3 targetOffset = {}, float delayTime = 0);
    /// Only the skill's hit effects, on every target; not counted against the limit.
    std::optional<std::string> CastSkillHitGroup(int skillId,
                                                 std::span<const Handle<Transform>> targets,
                                                 Vector3 targetOffset = {}, float delayTime = 0,
                                                 const OnDamageCall& OnDamageCallback = {});
    // The effect casts leave `targetOffset` unused, as they always have; the callback hears of
    // every target during the call.
    std::optional<std::string> CastEffectGroup(int effectId,
                                               std::span<const Handle<Transform>> targets,
                                               Vector3 targetOffset, float delayTime,
                                               const OnDamageCall& OnDamageCallback);
    std::optional<std::string> CastEffect(int effectId, const Handle<Transform>& target,
                                          Vector3 targetOffset, float delayTime,
                                          const OnDamageCall& OnDamageCallback);
    std::optional<std::string> CastEffectGroupByPos(int effectId, std::span<const Vector3> targets,
                                                    Vector3 targetOffset, float delayTime);
    std::optional<std::string> CastEffectByPos(int effectId, Vector3 pos, Vector3 targetOffset,
                                               float delayTime);

    /// Outside any timeline: the object goes back to the pool after the effect's duration, once a
    /// frame has shown it.
    void PlayEffect(const Ref<Effect>& effect, const Handle<Transform>& trans, Vector3 transOffset);
    /// Nothing without a transform. `arrived` hears of the placed object, or of none.
    void PlayEffect(const Ref<Effect>& effect, const Handle<Transform>& trans, Vector3 transOffset,
                    const EffectArrived& arrived);
    void PlayEffect(const Ref<Effect>& effect, Vector3 pos, Vector3 transOffset,
                    const EffectArrived& arrived);
    // For the casters: `failed` runs when the effect's object cannot be loaded.
    void PlayEffect(const Ref<Effect>& effect, const Handle<Transform>& trans, Vector3 transOffset,
                    const EffectArrived& arrived, const Action& failed);
    void PlayEffect(const Ref<Effect>& effect, Vector3 pos, Vector3 transOffset,
                    const EffectArrived& arrived, const Action& failed);

    /// Gives a spawned object back to the pool in the pose it came in, so that it does not take
    /// on the scale of what it was bound to. Nothing for an object that has gone.
    static void GiveBack(const Handle<SceneObject>& object);

    /// The timeline ends its casters at the next tick. An unknown id is ignored.
    void StopSkill(const std::string& timeLineId);
    void Pause(bool b);
    void SwitchPause() { Pause(!isPause); }
    void SetSkillLimit(int cnt) { skillLimit = cnt; }

private:
    struct Running {
        std::string id;
        Ref<SkillTimeLine> timeLine;
    };

    Ref<SkillDisplayConfig> GetSkillConfig(int id);
    Ref<EffectDisplayConfig> GetEffectConfig(int id);

    std::optional<std::string> CastSkillGroup(int skillId, const Handle<Transform>& caster,
                                              const Handle<Transform>& commander,
                                              std::span<const Handle<Transform>> targets,
                                              Vector3 targetOffset, float delayTime,
                                              const OnDamageCall& OnDamageCallback, bool needHit);
    std::optional<std::string> CastSkill(int skillId, const Handle<Transform>& caster,
                                         const Handle<Transform>& commander,
                                         const Handle<Transform>& target, Vector3 targetOffset,
                                         float delayTime, const OnDamageCall& OnDamageCallback);
    void AddSkillCasters(SkillTimeLine& timeLine, const SkillDisplayConfig& config,
                         const Handle<Transform>& caster, const Handle<Transform>& target,
                         Vector3 targetOffset, float delay, const OnDamageCall& OnDamageCallback,
                         bool needHit) const;

    std::string Register(const Ref<SkillTimeLine>& timeLine);
    void DestroyTimeLine(const std::string& id);
    void TimeLineRemoveSkill(int skillId);
    void Tick();

    std::unordered_map<int, Ref<SkillDisplayConfig>> skillConfigs;
    std::unordered_map<int, Ref<EffectDisplayConfig>> effectConfigs;
    /// Index into `running` by id. Timelines are walked in `running`, which a cast may grow
    /// during the walk; only the walk's end removes from it.
    std::unordered_map<std::string, std::size_t> timeLines;
    std::vector<Running> running;
    /// Per skill id, how many of its timelines run; an absent key means none.
    std::unordered_map<int, int> skillCounter;
    bool ticking = false;
    std::uint64_t fixedUpdateCount = 0;
};
