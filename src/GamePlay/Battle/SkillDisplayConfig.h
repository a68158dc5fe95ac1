#pragma once

#include "Engine/Base/Asset.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

#include <optional>
#include <string>
#include <vector>

// How a skill or an effect looks, authored per id as an asset and read by `SkillManager`. The
// records are shared by every presentation that plays them, so nothing changes them once loaded.
// Times are in seconds, positions in world units. Main thread.

/// A sound that plays where its effect or bullet appeared.
struct Audio {
    static void Describe(FieldTable<Audio>& table);

    float delayTime = 0;
    std::string audioPath;
};

/// One spawned effect object.
class Effect final : public RefCounted {
public:
    static void Describe(FieldTable<Effect>& table);

    /// Added to the running delay of its target; also its delay after its timeline restarts.
    float delayTime = 0;
    /// The object becomes a child of the transform it is played on, while that exists.
    bool isBindPos = true;
    /// In a cast entry: played on the target, not on the caster.
    bool isPosTarget = false;
    /// Turned with the transform it is played on (not scaled); at a world position, added as is.
    Vector3 position;
    /// In the object pool; empty means no effect.
    std::string effectPath;
    /// Exactly -1 inside a timeline: until the timeline is stopped.
    float duration = 0;
    std::vector<Audio> audios;
};

/// Flies from the caster to a target along a height curve.
class Bullet final : public RefCounted {
public:
    static void Describe(FieldTable<Bullet>& table);

    float delayTime = 0;
    /// Launch offset, turned with the caster.
    Vector3 position;
    /// Height over the straight line, by the flown fraction of the flight (0 to 1).
    AnimationCurve curve;
    /// World units a second; the flight lasts at most `SkillManager::BulletMaxTime`.
    float speed = 0;
    /// In the object pool; empty means no bullet.
    std::string bulletPath;
    /// Plays at the caster.
    std::optional<Audio> audio;
};

/// What each target receives from one entry of a skill.
class Cast final : public RefCounted {
public:
    static void Describe(FieldTable<Cast>& table);

    Ref<Effect> effect;
    bool hasBullet = false;
    Ref<Bullet> bullet;
};

/// The looks of one skill: "Assets/Art/SkillConfig/<id>.Asset".
class SkillDisplayConfig final : public Asset {
    DECLARE_TYPE(SkillDisplayConfig, Asset)

public:
    int id = 0;
    /// Without a period: starts over when all its steps are done.
    bool isLoop = false;
    /// The period: above 0 the timeline restarts this often until it is stopped.
    float nextTurnTime = 0;
    /// Added to the delay that the caller gives.
    float delayTime = 0;
    /// Animator triggers; empty fires none.
    std::string commanderAnim;
    std::string castingAnim;
    Ref<Effect> castingEffect;
    /// After each target the delay grows by a random value from x to y, both included.
    Vector2 castingInterval;
    std::vector<Ref<Cast>> castList;
    /// Entry j belongs to entry j of `castList`; may be shorter.
    std::vector<Ref<Effect>> hitEffect;
    /// Authored with the asset; nothing reads it.
    std::vector<float> hitAnimationTime;
};

/// The looks of one effect group: "Assets/Art/EffectConfig/<id>.Asset".
class EffectDisplayConfig final : public Asset {
    DECLARE_TYPE(EffectDisplayConfig, Asset)

public:
    int id = 0;
    bool isLoop = false;
    float nextTurnTime = 0;
    Vector2 castingInterval;
    std::vector<Ref<Effect>> effectList;
};
