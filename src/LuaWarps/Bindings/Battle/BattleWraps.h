/*
 * Declares the battle wraps in one place; the source file of a wrap includes this header and
 * defines its Register. A new battle wrap needs both its line here and that definition, as a call
 * to a Register that is declared but not defined fails when the program is linked.
 */
#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(SkillManagerWrap);
DECLARE_WRAP(SkillTimeLineWrap);
DECLARE_WRAP(BaseControllerWrap);
DECLARE_WRAP(ObjControllerWrap);
DECLARE_WRAP(ControllerManagerWrap);
DECLARE_WRAP(ModelControllerWrap);
DECLARE_WRAP(RoleControllerWrap);
DECLARE_WRAP(SoldierControllerWrap);
DECLARE_WRAP(TroopControllerWrap);
DECLARE_WRAP(AnimationClipEventWrap);
DECLARE_WRAP(AnimationEventListenerWrap);
DECLARE_WRAP(AnimationEventMgrWrap);
DECLARE_WRAP(ParticleColorModifyWrap);
DECLARE_WRAP(PositionFollowWrap);
DECLARE_WRAP(RingControlWrap);
DECLARE_WRAP(RoleControlWrap);
DECLARE_WRAP(SectorControlWrap);
DECLARE_WRAP(StepDrivenAnimatorControllerWrap);
DECLARE_WRAP(StepDrivenParticleSystemControllerWrap);
DECLARE_WRAP(StepDrivenControllerWrap);
DECLARE_WRAP(EffectSyncAnimatorSpeedWrap);
DECLARE_WRAP(TDHPBarWrap);
DECLARE_WRAP(TDProgressBarWrap);
DECLARE_WRAP(HurtTagWrap);
DECLARE_WRAP(BuffBarWrap);
DECLARE_WRAP(SkillHurtPointWrap);
DECLARE_WRAP(SkillRangeAreaWrap);
DECLARE_WRAP(WarningAreaWrap);
