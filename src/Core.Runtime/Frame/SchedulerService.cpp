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

    /// Each place `p` becomes `moved[p]`, and one that is `none` leaves. Sweeps in the order of
    /// memory, in place; a table that the list has outgrown shrinks.
    void Renumber(std::span<const Place> moved) {
        for (Slot& slot : slots) {
            if (slot.place != none) {
                const Place place = moved[slot.place];
                slot.place = place == none ? gone : place;
            }
        }
        // What moves back into a slot that leaves is looked at there again.
        for (std::size_t at = 0; at < slots.size(); ++at) {
            while (slots[at].place == gone) {
                Erase(at);
            }
        }
        if (slots.size() > 16 && slots.size() > 8 * count) {
            Resize(std::max<std::size_t>(16, std::bit_ceil(4 * count)));
        }
    }

    /// Brings the home of `hash` into the cache, for an insertion to come.
    void Prefetch(std::size_t hash) const {
        if (!slots.empty()) {
            __builtin_prefetch(&slots[Mix(hash) & mask]);
        }
    }

    void Clear() {
        slots = {};
        mask = 0;
        count = 0;
    }

private:
    /// Of a slot that is about to leave.
    static constexpr Place gone = none - 1;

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
///
/// A callback whose objects end in the order they began is the first one listed when it goes: that
/// one is taken out without the index, and one that is added is indexed only once a removal needs
/// the index, so that a long list pays the index's scattered reads in batches, which the processor
/// overlaps, and not once for each change.
class ActionList {
public:
    void Add(const Action& action) {
        if (!action) {
            return;
        }
        if (passes == 0 && gaps > 0 && 2 * gaps >= actions.size()) {
            CloseGaps();
        }
        unindexed.push_back(action.GetList().Hash());
        actions.push_back(action);
    }

    void Remove(const Action& action) {
        while (first < actions.size() && !actions[first]) {
            ++first;
        }
        PlaceIndex::Place place = PlaceIndex::none;
        if (first < actions.size() && IsSame(actions[first], action)) {
            // Its slot in the index, if it has one, now names a gap, which matches nothing; it
            // leaves when the gaps close.
            place = static_cast<PlaceIndex::Place>(first);
        } else {
            IndexAll();
            place = places.Take(action.GetList().Hash(),
                                [&](PlaceIndex::Place at) { return actions[at] == action; });
        }
        if (place == PlaceIndex::none) {
            return;
        }
        ++gaps;
        // The entry dies after the change: a target's destructor may use the list.
        const Action removed = std::exchange(actions[place], nullptr);
    }

    void Clear() {
        places.Clear();
        unindexed.clear();
        gaps = actions.size();
        first = actions.size();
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
    /// The same entries: then the first is also the first equal one.
    static bool IsSame(const Action& listed, const Action& action) {
        return std::ranges::equal(listed.GetList().GetEntries(), action.GetList().GetEntries());
    }

    /// The places not yet indexed, which follow the others, enter the index, but for the gaps.
    void IndexAll() { IndexAll(actions.size() - unindexed.size(), {}); }

    /// The same from `from`, each at `moved[place]` when that is given.
    void IndexAll(std::size_t from, std::span<const PlaceIndex::Place> moved) {
        // Far enough ahead for the index's memory to arrive.
        constexpr std::size_t ahead = 32;
        for (std::size_t i = 0; i < unindexed.size(); ++i) {
            if (i + ahead < unindexed.size()) {
                places.Prefetch(unindexed[i + ahead]);
            }
            const auto place = static_cast<PlaceIndex::Place>(from + i);
            if (moved.empty() ? static_cast<bool>(actions[place])
                              : moved[place] != PlaceIndex::none) {
                places.Insert(unindexed[i], moved.empty() ? place : moved[place]);
            }
        }
        unindexed.clear();
    }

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
        places.Renumber(moved);
        IndexAll(actions.size() - unindexed.size(), moved);
        actions.resize(kept);
        gaps = 0;
        first = 0;
    }

    /// Empty in a gap.
    std::vector<Action> actions;
    PlaceIndex places;
    /// The hashes of the last actions, which the index does not have yet.
    std::vector<std::size_t> unindexed;
    /// Kept, so that closing the gaps of a long list takes no fresh memory.
    std::vector<PlaceIndex::Place> moved;
    std::size_t gaps = 0;
    /// Every place before it is a gap.
    std::size_t first = 0;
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
