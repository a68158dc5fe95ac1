#include "GamePlay/Battle/SkillTimeLine.h"

#include "Engine/Scene/Time.h"
#include "GamePlay/Battle/UnitCaster.h"

SkillTimeLine::~SkillTimeLine() {
    for (const Ref<UnitCaster>& caster : casters) {
        if (caster) {
            caster->Abandon();
        }
    }
}

bool SkillTimeLine::Check() {
    if (casters.empty()) {
        return false;
    }
    const bool periodic = totalTime > 0;
    std::size_t done = 0;
    // By index: a script called from a caster may add to the list. Nothing but the end of this
    // walk takes from it, so the list keeps each caster alive through its step.
    for (std::size_t i = 0; i < casters.size(); ++i) {
        UnitCaster* const caster = casters[i].Get();
        const bool casterDone = !caster || caster->Check(isStop);
        // A periodic timeline restarts by its period, not when its casters are done.
        if (casterDone && (!periodic || isStop)) {
            ++done;
        }
    }
    if (done >= casters.size()) {
        if (!isStop && isLoop) {
            Reset();
        } else {
            casters.clear();
        }
    } else if (periodic) {
        nextTurnTime -= Time::GetFixedDeltaTime();
        if (nextTurnTime <= 0) {
            Reset();
        }
    }
    return true;
}

void SkillTimeLine::Prefetch(int level) const {
    if (level == prefetchLevels - 1) {
        __builtin_prefetch(casters.data());
        return;
    }
    for (const Ref<UnitCaster>& caster : casters) {
        if (level == 2) {
            __builtin_prefetch(caster.Get());
        } else {
            caster->Prefetch(level);
        }
    }
}

void SkillTimeLine::Pause(bool b) {
    for (const Ref<UnitCaster>& caster : casters) {
        if (caster) {
            caster->Pause(b);
        }
    }
}

void SkillTimeLine::Reset() {
    nextTurnTime = totalTime;
    for (const Ref<UnitCaster>& caster : casters) {
        if (caster) {
            caster->Reset();
        }
    }
}
