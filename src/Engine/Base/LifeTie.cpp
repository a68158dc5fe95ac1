#include "Engine/Base/LifeTie.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

inline namespace Engine {

namespace {

// A key is a slot's index with the generation of the slot's tie, so that untying is one look at
// the slot however many ties there are, and a key outlives its tie safely.
struct Ties {
    struct Slot {
        std::function<void()> action;
        std::uint32_t generation = 1;
        bool tied = false;
    };

    static std::uint64_t KeyOf(std::uint32_t index, std::uint32_t generation) {
        return static_cast<std::uint64_t>(generation) << 32 | index;
    }

    /// The slot of a tie that has not run and was not untied; null otherwise.
    Slot* Find(std::uint64_t key) {
        const auto index = static_cast<std::uint32_t>(key);
        if (index >= slots.size()) {
            return nullptr;
        }
        Slot& slot = slots[index];
        return slot.tied && slot.generation == static_cast<std::uint32_t>(key >> 32) ? &slot
                                                                                     : nullptr;
    }

    std::uint64_t Add(std::function<void()> action) {
        std::uint32_t index = 0;
        if (freeSlots.empty()) {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        } else {
            index = freeSlots.back();
            freeSlots.pop_back();
        }
        Slot& slot = slots[index];
        slot.action = std::move(action);
        slot.tied = true;
        return KeyOf(index, slot.generation);
    }

    /// Takes the action out and frees the slot.
    std::function<void()> Take(Slot& slot) {
        std::function<void()> action = std::move(slot.action);
        slot.action = nullptr;
        slot.tied = false;
        // Never 0, so that no key is 0.
        slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
        freeSlots.push_back(static_cast<std::uint32_t>(&slot - slots.data()));
        return action;
    }

    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    /// The keys made for each tied object, untied ones among them until a trim.
    std::unordered_map<int, std::vector<std::uint64_t>> keys;
};

} // namespace

LifeTie::LifeTie(const Handle<Object>& object, Action onEnd) {
    Tie(object, std::move(onEnd));
}

void LifeTie::Tie(const Handle<Object>& object, std::function<void()> onEnd) {
    Object* const tied = object.Get();
    if (!tied) {
        return;
    }
    auto& ties = Immortal<Ties>();
    key = ties.Add(std::move(onEnd));
    std::vector<std::uint64_t>& keys = ties.keys[object.GetId()];
    // Trimming when full keeps an object that is tied and untied again and again at a constant
    // cost a tie.
    if (keys.size() == keys.capacity()) {
        std::erase_if(keys, [&](std::uint64_t each) { return !ties.Find(each); });
    }
    keys.push_back(key);
    tied->tied = true;
}

LifeTie& LifeTie::operator=(LifeTie&& other) noexcept {
    if (this != &other) {
        Untie();
        key = std::exchange(other.key, 0);
    }
    return *this;
}

LifeTie::operator bool() const noexcept {
    return key != 0 && Immortal<Ties>().Find(key);
}

void LifeTie::Untie() noexcept {
    if (key == 0) {
        return;
    }
    auto& ties = Immortal<Ties>();
    if (Ties::Slot* const slot = ties.Find(std::exchange(key, 0))) {
        ties.Take(*slot);
    }
}

void LifeTie::RunTies(int objectId) {
    auto& ties = Immortal<Ties>();
    const auto found = ties.keys.find(objectId);
    if (found == ties.keys.end()) {
        return;
    }
    const std::vector<std::uint64_t> keys = std::move(found->second);
    ties.keys.erase(found);
    // Each action is taken out before it runs, so that it may drop its own tie or others of the
    // object, and those not yet run are then skipped.
    for (const std::uint64_t each : keys) {
        Ties::Slot* const slot = ties.Find(each);
        if (!slot) {
            continue;
        }
        const std::function<void()> onEnd = ties.Take(*slot);
        Log::Guard([&] { onEnd(); });
    }
}

} // namespace Engine
