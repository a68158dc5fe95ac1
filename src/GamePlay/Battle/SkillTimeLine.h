#pragma once

#include "Engine/Base/Ref.h"

#include <vector>

class UnitCaster;

/// One running presentation: its casters in creation order, ticked together once a fixed step.
/// Owned by `SkillManager`, which removes it once `Check` says it has ended. Main thread.
class SkillTimeLine final : public RefCounted {
public:
    ~SkillTimeLine() override;

    /// The skill counted against the limit; 0 for hit-only and effect timelines.
    int skillId = 0;
    /// Without a period: starts over once all casters are done.
    bool isLoop = false;
    /// Time left in the current period.
    float nextTurnTime = 0;
    /// The period; above 0 makes the timeline restart every period until it is stopped.
    float totalTime = 0;

    /// An empty caster is kept, and skipped by the tick.
    void Add(const Ref<UnitCaster>& action) { casters.push_back(action); }
    /// One tick; false once no caster is left.
    bool Check();
    /// Asks for the memory of the next `Check` ahead of it, a level at a time, so that a walk
    /// over many timelines waits less on each: 3 its list of casters, 2 those, 1 their lists of
    /// units, 0 those. The caller asks for the timeline itself.
    static constexpr int prefetchLevels = 4;
    void Prefetch(int level) const;
    void Stop() { isStop = true; }
    /// Pauses or resumes what the casters spawned; the ticks go on.
    void Pause(bool b);

private:
    void Reset();

    bool isStop = false;
    std::vector<Ref<UnitCaster>> casters;
};
