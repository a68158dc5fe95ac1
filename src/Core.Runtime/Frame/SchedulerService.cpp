#include "Core.Runtime/Frame/SchedulerService.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/ScopeExit.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace {

/// The places of a list's callbacks by their hashes: open addressing with linear probing, at most
/// half full.
class PlaceIndex {
public:
    using Place = std::uint32_t;
    static constexpr Place none = UINT32_MAX;

    void Insert(std::size_t hash, Place place) {
        if (2 * (count + 1) > slots.size()) {
            Grow();
        }
        Put({Mix(hash), place});
        ++count;
    }

    /// The first place of `hash` that `matches`, which it takes out; `none` if there is none.
    template <class Matches>
    Place Take(std::size_t hash, const Matches& matches) {
        if (count == 0) {
            return none;
        }
        const std::uint32_t mixed = Mix(hash);
        std::size_t found = slots.size();
        for (std::size_t at = mixed & mask; slots[at].place != none; at = (at + 1) & mask) {
            const Slot& slot = slots[at];
            if (slot.mixed == mixed && (found == slots.size() || slot.place < slots[found].place) &&
                matches(slot.place)) {
                found = at;
            }
        }
        if (found == slots.size()) {
            return none;
        }
        const Place place = slots[found].place;
        Erase(found);
        return place;
    }

    /// Each place `p` becomes `moved[p]`. One sweep, in the order of memory; a table that the list
    /// has outgrown shrinks.
    void Renumber(std::span<const Place> moved) {
        for (Slot& slot : slots) {
            if (slot.place != none) {
                slot.place = moved[slot.place];
            }
        }
        if (slots.size() > 16 && slots.size() > 8 * count) {
            Resize(std::max<std::size_t>(16, std::bit_ceil(4 * count)));
        }
    }

    void Clear() {
        slots = {};
        mask = 0;
        count = 0;
    }

private:
    struct Slot {
        /// Its home is the low bits.
        std::uint32_t mixed = 0;
        Place place = none;
    };

    /// Pointers and ids differ in their high bits and their low ones.
    static std::uint32_t Mix(std::size_t hash) {
        return static_cast<std::uint32_t>(hash * 0x9E3779B97F4A7C15u >> 32);
    }

    void Put(Slot slot) {
        std::size_t at = slot.mixed & mask;
        while (slots[at].place != none) {
            at = (at + 1) & mask;
        }
        slots[at] = slot;
    }

    /// Moves back whatever probed past the slot, so that no probe stops short.
    void Erase(std::size_t at) {
        for (std::size_t next = (at + 1) & mask; slots[next].place != none;
             next = (next + 1) & mask) {
            const std::size_t home = slots[next].mixed & mask;
            if (((next - home) & mask) >= ((next - at) & mask)) {
                slots[at] = slots[next];
                at = next;
            }
        }
        slots[at] = Slot();
        --count;
    }

    void Grow() { Resize(std::max<std::size_t>(16, 2 * slots.size())); }

    void Resize(std::size_t size) {
        std::vector<Slot> old(size);
        std::swap(old, slots);
        mask = slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.place != none) {
                Put(slot);
            }
        }
    }

    std::vector<Slot> slots;
    std::size_t mask = 0;
    std::size_t count = 0;
};

/// Removal leaves a gap, so that a pass under way keeps its place. The gaps close between passes
/// once they are half the list, so that closing them costs little for each removal.
class ActionList {
public:
    void Add(const Action& action) {
        if (!action) {
            return;
        }
        if (passes == 0 && gaps > 0 && 2 * gaps >= actions.size()) {
            CloseGaps();
        }
        places.Insert(action.GetList().Hash(), static_cast<PlaceIndex::Place>(actions.size()));
        actions.push_back(action);
    }

    void Remove(const Action& action) {
        const PlaceIndex::Place place = places.Take(
            action.GetList().Hash(), [&](PlaceIndex::Place at) { return actions[at] == action; });
        if (place == PlaceIndex::none) {
            return;
        }
        ++gaps;
        // The entry dies after the change: a target's destructor may use the list.
        const Action removed = std::exchange(actions[place], nullptr);
    }

    void Clear() {
        places.Clear();
        gaps = actions.size();
        std::exchange(actions, std::vector<Action>(actions.size()));
    }

    void Run() {
        if (passes == 0 && gaps > 0 && 2 * gaps >= actions.size()) {
            CloseGaps();
        }
        ++passes;
        const ScopeExit endPass([this] { --passes; });
        for (std::size_t i = 0, count = actions.size(); i < count; ++i) {
            actions[i]();
        }
    }

private:
    /// Keeps the order.
    void CloseGaps() {
        moved.assign(actions.size(), PlaceIndex::none);
        PlaceIndex::Place kept = 0;
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (actions[i]) {
                moved[i] = kept;
                if (i != kept) {
                    actions[kept] = std::move(actions[i]);
                }
                ++kept;
            }
        }
        actions.resize(kept);
        places.Renumber(moved);
        gaps = 0;
    }

    /// Empty in a gap.
    std::vector<Action> actions;
    PlaceIndex places;
    /// Kept, so that closing the gaps of a long list takes no fresh memory.
    std::vector<PlaceIndex::Place> moved;
    std::size_t gaps = 0;
    int passes = 0;
};

struct Lists {
    ActionList update;
    ActionList lateUpdate;
    ActionList fixedUpdate;
};

Lists& All() {
    return Immortal<Lists>();
}

} // namespace

void SchedulerService::AddUpdate(const Action& callback) {
    All().update.Add(callback);
}

void SchedulerService::AddLateUpdate(const Action& callback) {
    All().lateUpdate.Add(callback);
}

void SchedulerService::AddFixedUpdate(const Action& callback) {
    All().fixedUpdate.Add(callback);
}

void SchedulerService::RemoveUpdate(const Action& callback) {
    All().update.Remove(callback);
}

void SchedulerService::RemoveLateUpdate(const Action& callback) {
    All().lateUpdate.Remove(callback);
}

void SchedulerService::RemoveFixedUpdate(const Action& callback) {
    All().fixedUpdate.Remove(callback);
}

void SchedulerService::OnUpdate() {
    All().update.Run();
}

void SchedulerService::OnLateUpdate() {
    All().lateUpdate.Run();
}

void SchedulerService::OnFixedUpdate() {
    All().fixedUpdate.Run();
}

void SchedulerService::Clear() {
    All().update.Clear();
    All().lateUpdate.Clear();
    All().fixedUpdate.Clear();
}
