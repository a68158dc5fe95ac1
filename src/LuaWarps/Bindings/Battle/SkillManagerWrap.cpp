/*
 * Publishes SkillManager to Lua: casting skills, playing effects, and stopping or pausing what
 * runs. Most casts go through small lambdas that fix the exact parameter types and forward to the
 * manager; the others bind the member directly. Casts come in single and group forms, which take
 * one target or a list, and some effects can be aimed at a position instead of a transform.
 * Several names are published more than once, so the arguments of a call decide which overload
 * runs.
 */
#include "GamePlay/Battle/SkillManager.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void SkillManagerWrap::Register(Module& module) {
    using Manager = SkillManager;
    using Targets = std::vector<Handle<Transform>>;
    using Hit = SkillManager::OnDamageCall;
    using Arrived = SkillManager::EffectArrived;
    using Where = Handle<Transform>;
    // Defaults line up with the last parameters. CastSkillHitGroup(skillId, targets) therefore
    // runs with a default Vector3 as offset, a delay of 0 and a null callback, while
    // CastAttackSkill can leave out only `delayTime`. Entries without Defaults need every
    // argument. StopSkill takes a `timeLineId`, not the `skillId` given to the casts.
    module.Class<SkillManager>("SkillManager")
        .Function<&SkillManager::GetInstance>("GetInstance")
        .Function<&SkillManager::Init>("Init")
        .Function<&SkillManager::FixedUpdate>("FixedUpdate")
        .Function("PreCastSkillGroup", Params("skillId", "caster", "commander", "targets"),
                  [](Manager& self, int skillId, Where caster, Where commander, Targets targets) {
                      // The four-argument form leaves offset and delay to the C++ overload it
                      // calls.
                      return self.PreCastSkillGroup(skillId, caster, commander, targets);
                  })
        .Function("PreCastSkillGroup",
                  Params("skillId", "caster", "commander", "targets", "targetOffset", "delayTime"),
                  [](Manager& self, int skillId, Where caster, Where commander, Targets targets,
                     Vector3 targetOffset, float delayTime) {
                      // Offset and delay come as a pair here: a call has either four arguments or
                      // all six, as neither form declares defaults.
                      return self.PreCastSkillGroup(skillId, caster, commander, targets,
                                                    targetOffset, delayTime);
                  })
        .Function(
            "CastSkillHitGroup",
            Params("skillId", "targets", "targetOffset", "delayTime", "OnDamageCallback"),
            [](Manager& self, int skillId, Targets targets, Vector3 targetOffset, float delayTime,
               Hit OnDamageCallback) {
                // The callback is null when the script leaves it out, and that null is passed on
                // as it is.
                return self.CastSkillHitGroup(skillId, targets, targetOffset, delayTime,
                                              OnDamageCallback);
            },
            Defaults(Vector3(), 0, nullptr))
        .Function("PlayEffect", Params("effect", "trans", "transOffset"),
                  [](Manager& self, Ref<Effect> effect, Where trans, Vector3 transOffset) {
                      // The PlayEffect entries return nothing to the script. This one takes no
                      // callback and works only with a transform; playing at a position needs the
                      // four-argument form, whose second argument is a Vector3. The two
                      // four-argument forms differ in that argument alone, so its type has to tell
                      // them apart.
                      self.PlayEffect(effect, trans, transOffset);
                  })
        .Function("PlayEffect", Params("effect", "trans", "transOffset", "callback"),
                  [](Manager& self, Ref<Effect> effect, Where trans, Vector3 transOffset,
                     Arrived callback) { self.PlayEffect(effect, trans, transOffset, callback); })
        .Function("PlayEffect", Params("effect", "pos", "transOffset", "callback"),
                  [](Manager& self, Ref<Effect> effect, Vector3 pos, Vector3 transOffset,
                     Arrived callback) { self.PlayEffect(effect, pos, transOffset, callback); })
        .Function("CastEffect",
                  Params("effectId", "target", "targetOffset", "delayTime", "OnDamageCallback"),
                  [](Manager& self, int effectId, Where target, Vector3 targetOffset,
                     float delayTime, Hit OnDamageCallback) {
                      // The callback has no default here, unlike in CastSkill, so a script names
                      // it in each call, even if only as nil.
                      return self.CastEffect(effectId, target, targetOffset, delayTime,
                                             OnDamageCallback);
                  })
        .Function("CastEffectGroup",
                  Params("effectId", "targets", "targetOffset", "delayTime", "OnDamageCallback"),
                  [](Manager& self, int effectId, Targets targets, Vector3 targetOffset,
                     float delayTime, Hit OnDamageCallback) {
                      // Same parameter order as CastEffect, with a list of transforms in place of
                      // the single target.
                      return self.CastEffectGroup(effectId, targets, targetOffset, delayTime,
                                                  OnDamageCallback);
                  })
        .Function<&SkillManager::CastEffectByPos>(
            "CastEffectByPos", Params("effectId", "pos", "targetOffset", "delayTime"))
        .Function("CastEffectGroupByPos",
                  Params("effectId", "targets", "targetOffset", "delayTime"),
                  [](Manager& self, int effectId, std::vector<Vector3> targets,
                     Vector3 targetOffset, float delayTime) {
                      // These targets are positions rather than transforms, and no damage callback
                      // can be given, just as in CastEffectByPos.
                      return self.CastEffectGroupByPos(effectId, targets, targetOffset, delayTime);
                  })
        .Function<&SkillManager::CastAttackSkill>(
            "CastAttackSkill", Params("skillId", "caster", "target", "targetOffset", "delayTime"),
            Defaults(0))
        .Function(
            "CastSkill", Params("skillId", "caster", "commander", "target", "OnDamageCallback"),
            [](Manager& self, int skillId, Where caster, Where commander, Where target,
               Hit OnDamageCallback) {
                // One target; CastSkillGroup below takes the same arguments with a list. Both
                // allow the callback to be left out.
                return self.CastSkill(skillId, caster, commander, target, OnDamageCallback);
            },
            Defaults(nullptr))
        .Function(
            "CastSkillGroup",
            Params("skillId", "caster", "commander", "targets", "OnDamageCallback"),
            [](Manager& self, int skillId, Where caster, Where commander, Targets targets,
               Hit OnDamageCallback) {
                // The result goes back to the script, as with the other casts.
                return self.CastSkillGroup(skillId, caster, commander, targets, OnDamageCallback);
            },
            Defaults(nullptr))
        .Function<&SkillManager::StopSkill>("StopSkill", Params("timeLineId"))
        .Function<&SkillManager::Pause>("Pause", Params("b"))
        .Function<&SkillManager::SwitchPause>("SwitchPause")
        .Function<&SkillManager::SetSkillLimit>("SetSkillLimit", Params("cnt"))
        .Constructor<>()
        .Variable<&SkillManager::BulletMaxTime>("BulletMaxTime");
}
