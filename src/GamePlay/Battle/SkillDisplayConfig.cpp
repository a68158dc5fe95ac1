/*
 * Ties the members of the skill and effect display records to the names under which a field table
 * knows them. The nested records do so in their own `Describe`, the two assets through
 * `DEFINE_TYPE`. Nested records appear as plain fields of their owners: `Audio` in `Effect` and
 * `Bullet`, these two in `Cast`, and `Effect` and `Cast` in the assets. A name is a string of its
 * own, so renaming a member leaves the name as it was.
 */
#include "GamePlay/Battle/SkillDisplayConfig.h"

#include "Engine/Base/FieldTable.h"

void Audio::Describe(FieldTable<Audio>& table) {
    table.Field<&Audio::delayTime>("delayTime").Field<&Audio::audioPath>("audioPath");
}

void Effect::Describe(FieldTable<Effect>& table) {
    table.Field<&Effect::delayTime>("delayTime")
        .Field<&Effect::isBindPos>("isBindPos")
        .Field<&Effect::isPosTarget>("isPosTarget")
        .Field<&Effect::position>("position")
        .Field<&Effect::effectPath>("effectPath")
        .Field<&Effect::duration>("duration")
        .Field<&Effect::audios>("audios");
}

void Bullet::Describe(FieldTable<Bullet>& table) {
    table.Field<&Bullet::delayTime>("delayTime")
        .Field<&Bullet::position>("position")
        .Field<&Bullet::curve>("curve")
        .Field<&Bullet::speed>("speed")
        .Field<&Bullet::bulletPath>("bulletPath")
        .Field<&Bullet::audio>("audio");
}

// `hasBullet` is a field apart from `bullet`, and `SkillManager::AddSkillCasters` tests it first:
// a bullet record with the flag off is not launched.
void Cast::Describe(FieldTable<Cast>& table) {
    table.Field<&Cast::effect>("effect")
        .Field<&Cast::hasBullet>("hasBullet")
        .Field<&Cast::bullet>("bullet");
}

DEFINE_TYPE(SkillDisplayConfig) {
    table.Field<&SkillDisplayConfig::id>("id")
        .Field<&SkillDisplayConfig::isLoop>("isLoop")
        .Field<&SkillDisplayConfig::nextTurnTime>("nextTurnTime")
        .Field<&SkillDisplayConfig::delayTime>("delayTime")
        .Field<&SkillDisplayConfig::commanderAnim>("commanderAnim")
        .Field<&SkillDisplayConfig::castingAnim>("castingAnim")
        .Field<&SkillDisplayConfig::castingEffect>("castingEffect")
        .Field<&SkillDisplayConfig::castingInterval>("castingInterval")
        .Field<&SkillDisplayConfig::castList>("castList")
        .Field<&SkillDisplayConfig::hitEffect>("hitEffect")
        .Field<&SkillDisplayConfig::hitAnimationTime>("hitAnimationTime");
}

DEFINE_TYPE(EffectDisplayConfig) {
    table.Field<&EffectDisplayConfig::id>("id")
        .Field<&EffectDisplayConfig::isLoop>("isLoop")
        .Field<&EffectDisplayConfig::nextTurnTime>("nextTurnTime")
        .Field<&EffectDisplayConfig::castingInterval>("castingInterval")
        .Field<&EffectDisplayConfig::effectList>("effectList");
}
