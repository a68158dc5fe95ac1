/*
 * Expands display records into timelines of casters and runs those timelines until they end. A
 * cast fetches the cached record, adds casters with their trigger times for its targets, and
 * registers the timeline under a new id. `FixedUpdate` then walks `running`, asks each timeline
 * through `Check` whether it goes on, and removes the ended ones after the walk. `timeLines` and
 * `running` must change together, and `skillCounter` follows them for counted skills. The
 * `PlayEffect` overloads work beside this: they request an object from the pool, place it when it
 * arrives and need no timeline.
 */
#include "GamePlay/Battle/SkillManager.h"

#include "Core.Runtime/Frame/Sched.h"
#include "Core.Runtime/Pools/ListPool.h"
#include "Core.Runtime/Resources/Pool.h"
#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Base/Log.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "GamePlay/App/GameManager.h"
#include "GamePlay/Audio/AudioManager.h"
#include "GamePlay/Battle/SkillTimeLine.h"
#include "GamePlay/Battle/UnitCaster.h"

#include <fmt/format.h>

namespace {

/// "{0}" in `pattern` becomes the id.
std::string PathOf(const std::string& pattern, int id) {
    // The pattern is a variable and not a literal, so `fmt::runtime` is needed to have it parsed
    // at run time. With the default skill path, id 12 gives "Assets/Art/SkillConfig/12.Asset".
    return fmt::format(fmt::runtime(pattern), id);
}

// False for a null record as well as for an empty path, so callers may dereference the record once
// this has returned true.
bool HasPath(const Ref<Effect>& effect) {
    return effect && !effect->effectPath.empty();
}

/// A script that fails on one target still hears of the others.
void Hit(const SkillManager::OnDamageCall& callback, const Handle<Transform>& target) {
    Log::Guard([&] { callback(target); });
}

float Spread(Vector2 interval) {
    return Random::Shared().Range(interval.x, interval.y);
}

// `trigger` holds the whole delay up to the first showing, while `totalTime` takes the effect's
// own delay alone, which applies after a restart. A target reached at 1.5 s with an effect delay
// of 0.2 s gives a trigger of 1.7 and a total of 0.2.
Ref<EffectCaster> MakeEffectCaster(const Ref<Effect>& effect, float trigger,
                                   const Handle<Transform>& trans, const Handle<Transform>& target,
                                   Vector3 offset, const SkillManager::OnDamageCall& callback) {
    const auto caster = MakeRef<EffectCaster>();
    caster->triggeringTime = trigger;
    caster->totalTime = effect->delayTime;
    caster->effect = effect;
    caster->trans = trans;
    caster->target = target;
    caster->transOffset = offset;
    caster->callback = callback;
    return caster;
}

/// Places an arrived effect object and starts its sounds. `placement` is where it goes.
void Place(const Effect& effect, SceneObject& object, const Handle<Transform>& bindTo,
           Vector3 placement) {
    Transform& transform = object.GetTransform();
    // The parent is settled before the pose, because a change of parent would disturb a position
    // set earlier. An unbound object is detached explicitly. Activation comes last, so that the
    // object does not show up in its previous pose.
    if (effect.isBindPos && bindTo) {
        transform.SetParent(bindTo, false);
    } else {
        transform.SetParent(nullptr);
    }
    transform.SetPosition(placement);
    transform.SetLocalRotation(Quaternion::Identity());
    object.SetActive(true);
    for (const Audio& audio : effect.audios) {
        // Path and position are copied, as the call may come long after this function has
        // returned. The sound stays at the spot where the effect was placed, even if the object
        // moves on with its parent.
        Sched::Instance()->DelayedCall(audio.delayTime, [path = audio.audioPath, placement] {
            AudioManager::GetInstance()->PlayAudio3D(path, placement);
        });
    }
}

// Both offsets are summed first and then turned together. For a transform at (10, 0, 0), turned by
// 180 degrees about y, a sum of (0, 0, 2) leads to (10, 0, -2).
Vector3 PlacementOn(const Transform& trans, const Effect& effect, Vector3 transOffset) {
    return trans.GetPosition() + trans.GetRotation() * (transOffset + effect.position);
}

/// The record of that id, loaded on the first request, also when it is missing; none when it is
/// missing or its bundle has gone.
template <class Config>
Ref<Config> LoadConfigOnce(std::unordered_map<int, Ref<Config>>& configs, const std::string& path,
                           int id) {
    // `try_emplace` leaves an existing entry alone, so `added` tells a first request from a
    // remembered miss, whose entry holds null. A missing record therefore costs one load and not
    // one per cast.
    const auto [entry, added] = configs.try_emplace(id);
    if (added) {
        entry->second = ResourceHelper::GetInstance()->Load<Config>(PathOf(path, id));
    }
    // A record that is no longer alive keeps its entry, so later requests for that id also return
    // none and do not load it again.
    return entry->second && entry->second->IsAlive() ? entry->second : nullptr;
}

/// An empty timeline that repeats as the display record says.
template <class Config>
Ref<SkillTimeLine> MakeTimeLine(const Config& config) {
    const auto timeLine = MakeRef<SkillTimeLine>();
    timeLine->isLoop = config.isLoop;
    timeLine->nextTurnTime = timeLine->totalTime = config.nextTurnTime;
    return timeLine;
}

} // namespace

Ref<SkillManager> SkillManager::GetInstance() {
    // Created on the first call and deliberately never deleted: the static is a reference to a
    // heap object, so no destructor runs at exit while other statics may still use the manager.
    static const auto& instance = *new Ref(MakeRef<SkillManager>());
    return instance;
}

// Constructor and destructor are defined here, where `SkillTimeLine` is a complete type; the
// header only declares its name.
SkillManager::SkillManager() = default;
SkillManager::~SkillManager() = default;

void SkillManager::Init() {
    GameManager::GetInstance()->AddFixedUpdateDelegate({this, &SkillManager::FixedUpdate});
}

void SkillManager::FixedUpdate() {
    // Counted ahead of the test below, so calls dropped inside a running tick count as well as
    // paused ones.
    ++fixedUpdateCount;
    if (isPause || ticking) {
        return;
    }
    // The guard keeps a failure inside `Tick` from skipping the reset. Were the flag left set, all
    // later ticks would be dropped.
    ticking = true;
    Log::Guard([this] { Tick(); });
    ticking = false;
}

void SkillManager::Tick() {
    const auto ended = Core::ListPool<std::string>::Get();
    // Timelines that a callback casts during the walk wait for the next tick.
    // `running` alone holds the timelines, and only the walk's end removes from it, so a plain
    // pointer stays good across the step: no count to raise and drop on every cold timeline.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Each level reads what the one before asked for a few timelines earlier.
        for (int level = 0; level <= SkillTimeLine::prefetchLevels; ++level) {
            // The distance grows by 4 per level. If `prefetchLevels` were 2, step 10 would fetch
            // the object of timeline 22, then call `Prefetch(1)` on 18 and `Prefetch(0)` on 14.
            // Seen from timeline 22, the object comes at step 10, level 1 at step 14, level 0 at
            // step 18 and its `Check` at step 22. The bound on `ahead` keeps the look-ahead inside
            // the list near its end.
            if (const std::size_t ahead = i + 4 * (level + 1); ahead < count) {
                if (level == SkillTimeLine::prefetchLevels) {
                    __builtin_prefetch(running[ahead].timeLine.Get());
                } else {
                    running[ahead].timeLine->Prefetch(level);
                }
            }
        }
        SkillTimeLine* const timeLine = running[i].timeLine.Get();
        if (!timeLine->Check()) {
            // Ids are noted instead of indexes, because each removal moves the last entry into the
            // freed slot. With A, B and C running and A and C ended, removing A puts C into slot
            // 0; index 2 would then be out of range, while the id still finds C.
            ended->push_back(running[i].id);
        }
    }
    for (const std::string& id : *ended) {
        DestroyTimeLine(id);
    }
}

Ref<SkillDisplayConfig> SkillManager::GetSkillConfig(int id) {
    return LoadConfigOnce(skillConfigs, skillPath, id);
}

// Skills and effect groups have separate maps, so skill 5 and effect group 5 do not collide.
Ref<EffectDisplayConfig> SkillManager::GetEffectConfig(int id) {
    return LoadConfigOnce(effectConfigs, effectPath, id);
}

std::optional<std::string> SkillManager::CastSkill(int skillId, const Handle<Transform>& caster,
                                                   const Handle<Transform>& commander,
                                                   const Handle<Transform>& target,
                                                   const OnDamageCall& OnDamageCallback) {
    return CastSkill(skillId, caster, commander, target, {}, 0, OnDamageCallback);
}

std::optional<std::string> SkillManager::CastSkill(int skillId, const Handle<Transform>& caster,
                                                   const Handle<Transform>& commander,
                                                   const Handle<Transform>& target,
                                                   Vector3 targetOffset, float delayTime,
                                                   const OnDamageCall& OnDamageCallback) {
    // The span covers just the parameter and is valid during this call alone, which is enough
    // because the casters are given the handle itself.
    return CastSkillGroup(skillId, caster, commander, std::span(&target, 1), targetOffset,
                          delayTime, OnDamageCallback, true);
}

std::optional<std::string> SkillManager::CastSkillGroup(int skillId,
                                                        const Handle<Transform>& caster,
                                                        const Handle<Transform>& commander,
                                                        std::span<const Handle<Transform>> targets,
                                                        const OnDamageCall& OnDamageCallback) {
    return CastSkillGroup(skillId, caster, commander, targets, {}, 0, OnDamageCallback, true);
}

std::optional<std::string> SkillManager::CastAttackSkill(int skillId,
                                                         const Handle<Transform>& caster,
                                                         const Handle<Transform>& target,
                                                         Vector3 targetOffset, float delayTime) {
    // No commander and an empty callback, yet hit effects still play, since `CastSkill` asks for
    // them.
    return CastSkill(skillId, caster, nullptr, target, targetOffset, delayTime, {});
}

std::optional<std::string> SkillManager::PreCastSkillGroup(
    int skillId, const Handle<Transform>& caster, const Handle<Transform>& commander,
    std::span<const Handle<Transform>> targets, Vector3 targetOffset, float delayTime) {
    return CastSkillGroup(skillId, caster, commander, targets, targetOffset, delayTime, {}, false);
}

std::optional<std::string>
SkillManager::CastSkillGroup(int skillId, const Handle<Transform>& caster,
                             const Handle<Transform>& commander,
                             std::span<const Handle<Transform>> targets, Vector3 targetOffset,
                             float delayTime, const OnDamageCall& OnDamageCallback, bool needHit) {
    // Tested before the limit, so a missing record gives null even for a skill at its limit, and
    // the callback is not called.
    const Ref<SkillDisplayConfig> config = GetSkillConfig(skillId);
    if (!config) {
        return std::nullopt;
    }
    // The limit counts timelines, not targets: at the default of 500 running, the next cast is
    // turned down. Here the callback runs once per target, not once per cast entry; 2 targets and
    // 3 entries give 2 calls instead of 6.
    if (const auto counted = skillCounter.find(skillId);
        counted != skillCounter.end() && counted->second >= skillLimit) {
        // The scripts still show the damage, without the looks.
        for (const Handle<Transform>& target : targets) {
            Hit(OnDamageCallback, target);
        }
        return "";
    }
    const Ref<SkillTimeLine> timeLine = MakeTimeLine(*config);
    // `DestroyTimeLine` reads this id back to release the count taken at the end of this cast.
    timeLine->skillId = skillId;

    // Shared start of the animation, the casting effect and the first target: a record delay of
    // 0.5 and a caller's delay of 1 start them at 1.5, before any delay of an effect's own.
    float delay = config->delayTime + delayTime;
    const auto animation = MakeRef<AnimationCaster>();
    animation->triggeringTime = delay;
    animation->caster = caster;
    animation->commander = commander;
    animation->config = config;
    timeLine->Add(animation);
    if (HasPath(config->castingEffect)) {
        timeLine->Add(MakeEffectCaster(config->castingEffect,
                                       delay + config->castingEffect->delayTime, caster, nullptr,
                                       {}, {}));
    }
    for (const Handle<Transform>& target : targets) {
        AddSkillCasters(*timeLine, *config, caster, target, targetOffset, delay, OnDamageCallback,
                        needHit);
        // Drawn anew after each target, so the gaps add up: with an interval from 0.1 to 0.3, the
        // third target starts 0.2 to 0.6 s after the first.
        delay += Spread(config->castingInterval);
    }
    const std::string id = Register(timeLine);
    // Ids of 0 and below mark the uncounted timelines, and would never be released.
    if (skillId > 0) {
        ++skillCounter[skillId];
    }
    return id;
}

// Adds the casters of one target. Each cast entry accounts for one use of the callback: it is
// called at once when there is nothing to wait for, or else handed to the bullet or to the hit
// effect. The entry's own effect gets an empty callback, so it does not report the hit a second
// time. An empty cast list counts as a single entry.
void SkillManager::AddSkillCasters(SkillTimeLine& timeLine, const SkillDisplayConfig& config,
                                   const Handle<Transform>& caster, const Handle<Transform>& target,
                                   Vector3 targetOffset, float delay,
                                   const OnDamageCall& OnDamageCallback, bool needHit) const {
    if (config.castList.empty()) {
        Hit(OnDamageCallback, target);
        return;
    }
    for (std::size_t j = 0; j < config.castList.size(); ++j) {
        const Ref<Cast>& entry = config.castList[j];
        // A shorter `hitEffect` list leaves the remaining entries without one: with 3 cast entries
        // and 1 hit effect, only entry 0 has it. Without `needHit` no entry has one.
        const Ref<Effect> hitEffect =
            needHit && j < config.hitEffect.size() ? config.hitEffect[j] : nullptr;
        if (!entry) {
            Hit(OnDamageCallback, target);
            continue;
        }
        if (HasPath(entry->effect)) {
            const Effect& effect = *entry->effect;
            timeLine.Add(MakeEffectCaster(entry->effect, delay + effect.delayTime,
                                          effect.isPosTarget ? target : caster, target, {}, {}));
        }
        if (entry->hasBullet) {
            if (entry->bullet && !entry->bullet->bulletPath.empty()) {
                const auto bullet = MakeRef<BulletCaster>();
                bullet->triggeringTime = delay + entry->bullet->delayTime;
                bullet->totalTime = entry->bullet->delayTime;
                bullet->bullet = entry->bullet;
                bullet->caster = caster;
                bullet->target = target;
                bullet->targetOffset = targetOffset;
                // The hit effect goes along with the bullet instead of getting a caster here,
                // because its moment depends on the flight. It may be null or have an empty path;
                // neither is tested here.
                bullet->hitEffect = hitEffect;
                bullet->callback = OnDamageCallback;
                timeLine.Add(bullet);
            } else {
                // The entry asks for a bullet but has none to fly, so the hit is reported now, and
                // its hit effect is not played.
                Hit(OnDamageCallback, target);
            }
        } else if (HasPath(hitEffect)) {
            // The hit effect plays on the target itself, and `targetOffset` becomes an offset that
            // turns with the target.
            timeLine.Add(MakeEffectCaster(hitEffect, delay + hitEffect->delayTime, target, target,
                                          targetOffset, OnDamageCallback));
        } else {
            Hit(OnDamageCallback, target);
        }
    }
}

std::optional<std::string>
SkillManager::CastSkillHitGroup(int skillId, std::span<const Handle<Transform>> targets,
                                Vector3 targetOffset, float delayTime,
                                const OnDamageCall& OnDamageCallback) {
    const Ref<SkillDisplayConfig> config = GetSkillConfig(skillId);
    if (!config) {
        return std::nullopt;
    }
    // The timeline gets no skill id, which keeps it out of `skillCounter` both here and on its
    // removal.
    const Ref<SkillTimeLine> timeLine = MakeTimeLine(*config);
    for (const Handle<Transform>& target : targets) {
        // With no hit effects the loop below does not run, so the callback has to be called here.
        // Otherwise it is used once per target and list entry: 2 targets and 3 entries make 6
        // uses, immediate or handed on.
        if (config->hitEffect.empty()) {
            Hit(OnDamageCallback, target);
        }
        for (const Ref<Effect>& hit : config->hitEffect) {
            if (HasPath(hit)) {
                const auto caster = MakeEffectCaster(hit, delayTime, target, target, targetOffset,
                                                     OnDamageCallback);
                timeLine->Add(caster);
            } else {
                Hit(OnDamageCallback, target);
            }
        }
    }
    return Register(timeLine);
}

std::optional<std::string> SkillManager::CastEffectGroup(int effectId,
                                                         std::span<const Handle<Transform>> targets,
                                                         Vector3 /*targetOffset*/, float delayTime,
                                                         const OnDamageCall& OnDamageCallback) {
    const Ref<EffectDisplayConfig> config = GetEffectConfig(effectId);
    if (!config) {
        return std::nullopt;
    }
    const Ref<SkillTimeLine> timeLine = MakeTimeLine(*config);
    float delay = delayTime;
    for (const Handle<Transform>& target : targets) {
        for (const Ref<Effect>& effect : config->effectList) {
            if (HasPath(effect)) {
                timeLine->Add(
                    MakeEffectCaster(effect, delay + effect->delayTime, target, target, {}, {}));
            }
        }
        // Called once per target, however many effects the record lists. The casters above get an
        // empty callback, so they do not report the target again.
        Hit(OnDamageCallback, target);
        delay += Spread(config->castingInterval);
    }
    return Register(timeLine);
}

std::optional<std::string> SkillManager::CastEffect(int effectId, const Handle<Transform>& target,
                                                    Vector3 targetOffset, float delayTime,
                                                    const OnDamageCall& OnDamageCallback) {
    return CastEffectGroup(effectId, std::span(&target, 1), targetOffset, delayTime,
                           OnDamageCallback);
}

std::optional<std::string> SkillManager::CastEffectGroupByPos(int effectId,
                                                              std::span<const Vector3> targets,
                                                              Vector3 /*targetOffset*/,
                                                              float delayTime) {
    const Ref<EffectDisplayConfig> config = GetEffectConfig(effectId);
    if (!config) {
        return std::nullopt;
    }
    const Ref<SkillTimeLine> timeLine = MakeTimeLine(*config);
    float delay = delayTime;
    for (const Vector3 position : targets) {
        for (const Ref<Effect>& effect : config->effectList) {
            if (HasPath(effect)) {
                const auto caster =
                    MakeEffectCaster(effect, delay + effect->delayTime, nullptr, nullptr, {}, {});
                // There is no transform to follow, so the caster carries the fixed world position
                // itself.
                caster->attachPos = position;
                timeLine->Add(caster);
            }
        }
        delay += Spread(config->castingInterval);
    }
    return Register(timeLine);
}

std::optional<std::string> SkillManager::CastEffectByPos(int effectId, Vector3 pos,
                                                         Vector3 targetOffset, float delayTime) {
    return CastEffectGroupByPos(effectId, std::span(&pos, 1), targetOffset, delayTime);
}

void SkillManager::PlayEffect(const Ref<Effect>& effect, const Handle<Transform>& trans,
                              Vector3 transOffset) {
    const float duration = effect ? effect->duration : 0;
    const auto arrived = [duration](const Handle<SceneObject>& object) {
        if (!object) {
            return;
        }
        // A short timer may fall due in the frame that brought the object, which would then go
        // back before any frame had drawn it.
        const int arrivalFrame = Time::GetFrameCount();
        Sched::Instance()->DelayedCall(duration, [object, arrivalFrame] {
            // For an object that arrived in frame 100, a timer due in that same frame posts the
            // return to the loop, while one due in frame 103 gives the object back directly. The
            // handle may be empty by then, which `GiveBack` tests.
            if (Time::GetFrameCount() == arrivalFrame) {
                Loop::Post([object] { GiveBack(object); });
            } else {
                GiveBack(object);
            }
        });
    };
    PlayEffect(effect, trans, transOffset, arrived, {});
}

void SkillManager::PlayEffect(const Ref<Effect>& effect, const Handle<Transform>& trans,
                              Vector3 transOffset, const EffectArrived& arrived) {
    PlayEffect(effect, trans, transOffset, arrived, {});
}

void SkillManager::PlayEffect(const Ref<Effect>& effect, Vector3 pos, Vector3 transOffset,
                              const EffectArrived& arrived) {
    PlayEffect(effect, pos, transOffset, arrived, {});
}

void SkillManager::PlayEffect(const Ref<Effect>& effect, const Handle<Transform>& trans,
                              Vector3 transOffset, const EffectArrived& arrived,
                              const Action& failed) {
    // Returns before anything is requested: neither `arrived` nor `failed` is called.
    if (!trans) {
        return;
    }
    // The record is dereferenced without a test, so `effect` must not be null from here on.
    const Effect& played = *effect;
    // Kept as a fallback, since the object may arrive after the transform has gone. A target at
    // (5, 0, 0) on request and at (8, 0, 0) on arrival gets the effect at the latter, without
    // offsets; if it was destroyed in between, the effect goes to (5, 0, 0), unbound.
    const Vector3 first = PlacementOn(*trans, played, transOffset);
    const auto place = [effect, trans, transOffset, first,
                        arrived](const Handle<SceneObject>& object) {
        if (object) {
            Place(*effect, *object, trans,
                  trans ? PlacementOn(*trans, *effect, transOffset) : first);
        }
        // Called after placement, so the receiver finds the object in its final pose. It is also
        // called with an empty handle, which the receiver must test for.
        arrived(object);
    };
    Pool::GetInstance()->GetObjAsync(played.effectPath, place, failed);
}

void SkillManager::PlayEffect(const Ref<Effect>& effect, Vector3 pos, Vector3 transOffset,
                              const EffectArrived& arrived, const Action& failed) {
    const Effect& played = *effect;
    // A bare position has no rotation, so the offsets are added unturned. Nothing can move it
    // either, so it is computed once, before the request.
    const Vector3 placement = pos + transOffset + played.position;
    const auto place = [effect, placement, arrived](const Handle<SceneObject>& object) {
        if (object) {
            // The null parent makes `Place` detach the object even when the record sets
            // `isBindPos`.
            Place(*effect, *object, nullptr, placement);
        }
        arrived(object);
    };
    Pool::GetInstance()->GetObjAsync(played.effectPath, place, failed);
}

void SkillManager::GiveBack(const Handle<SceneObject>& object) {
    if (!object) {
        return;
    }
    // Keeping the local values undoes the scale of whatever it was bound to.
    object->GetTransform().SetParent(nullptr, false);
    Pool::GetInstance()->DestroyObj(object);
}

std::string SkillManager::Register(const Ref<SkillTimeLine>& timeLine) {
    std::string id = std::to_string(++nowId);
    // The size before the push is the slot that the next line fills: with 3 running, the new
    // timeline gets index 3. Swapping the two lines would store an index one too high.
    timeLines.emplace(id, running.size());
    running.push_back({id, timeLine});
    return id;
}

void SkillManager::DestroyTimeLine(const std::string& id) {
    const auto found = id.empty() ? timeLines.end() : timeLines.find(id);
    if (found == timeLines.end()) {
        return;
    }
    const std::size_t index = found->second;
    // Must come before the slot is overwritten below, or the count of another timeline's skill
    // would be released.
    TimeLineRemoveSkill(running[index].timeLine->skillId);
    timeLines.erase(found);
    // Fills the gap with the last entry, so removal does not shift the others: of 5 entries,
    // removing index 1 moves entry 4 into slot 1 and corrects its index in the map. The order of
    // `running` is therefore not the order of casting. The last entry itself skips this step,
    // which would move it onto itself and write to the map again after the erase.
    if (index + 1 != running.size()) {
        running[index] = std::move(running.back());
        timeLines[running[index].id] = index;
    }
    running.pop_back();
}

void SkillManager::TimeLineRemoveSkill(int skillId) {
    if (skillId <= 0) {
        return;
    }
    if (const auto counted = skillCounter.find(skillId); counted != skillCounter.end()) {
        // A count of 2 falls to 1, and a count of 1 removes the key, so the map holds no zero
        // counts.
        if (counted->second < 2) {
            skillCounter.erase(counted);
        } else {
            --counted->second;
        }
    }
}

void SkillManager::StopSkill(const std::string& timeLineId) {
    if (const auto found = timeLines.find(timeLineId); found != timeLines.end()) {
        // The entry stays in `running` until a tick finds it ended, so a callback may stop a
        // timeline during the walk. While paused there is no tick, and the stopped timeline stays
        // registered until the pause ends.
        running[found->second].timeLine->Stop();
    }
}

void SkillManager::Pause(bool b) {
    // Timelines hear of real changes only. Writing `isPause` directly would stop the ticks without
    // telling them, and a later `Pause` with the same value would return here.
    if (b == isPause) {
        return;
    }
    isPause = b;
    for (const Running& each : running) {
        each.timeLine->Pause(b);
    }
}
