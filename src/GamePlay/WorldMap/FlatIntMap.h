#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

/// Small counts by non-negative 32-bit keys, in one array: open addressing with linear probing,
/// at most half full. Clearing takes no time and keeps the array, so a map filled again to the
/// same size allocates nothing, and one that once held many keys costs no more to clear than one
/// that held few.
class FlatIntMap {
public:
    /// Null when the key is absent. A key that is negative, or lies beyond 32 bits, is absent.
    const std::uint16_t* Find(std::int64_t key) const {
        if (count == 0 || key < 0 || key > INT32_MAX) {
            return nullptr;
        }
        for (std::size_t at = Home(key);; at = (at + 1) & mask) {
            const Slot& slot = slots[at];
            if (slot.round != round) {
                return nullptr;
            }
            if (slot.key == key) {
                return &slot.value;
            }
        }
    }
    std::uint16_t* Find(std::int64_t key) {
        return const_cast<std::uint16_t*>(static_cast<const FlatIntMap&>(*this).Find(key));
    }

    /// The key's value, which is `value` if the key was absent; and whether it was. The pointer
    /// lasts until the next insertion.
    std::pair<std::uint16_t*, bool> Insert(std::int32_t key, std::uint16_t value) {
        if (2 * (count + 1) > slots.size()) {
            Resize(std::max<std::size_t>(16, 2 * slots.size()));
        }
        std::size_t at = Home(key);
        for (; slots[at].round == round; at = (at + 1) & mask) {
            if (slots[at].key == key) {
                return {&slots[at].value, false};
            }
        }
        slots[at] = {key, value, round};
        ++count;
        return {&slots[at].value, true};
    }

    void Clear() {
        count = 0;
        // A slot is taken only by a key of this round.
        if (++round == 0) {
            std::ranges::fill(slots, Slot{});
            round = 1;
        }
    }

private:
    struct Slot {
        std::int32_t key = 0;
        std::uint16_t value = 0;
        std::uint16_t round = 0;
    };

    /// Fibonacci hashing: keys that follow each other, as cells and points do, spread evenly.
    std::size_t Home(std::int64_t key) const {
        return (static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15u) >> (64 - bits);
    }

    void Resize(std::size_t size) {
        std::vector<Slot> old(size);
        old.swap(slots);
        mask = size - 1;
        bits = std::countr_zero(size);
        for (const Slot& slot : old) {
            if (slot.round == round) {
                std::size_t at = Home(slot.key);
                while (slots[at].round == round) {
                    at = (at + 1) & mask;
                }
                slots[at] = slot;
            }
        }
    }

    std::vector<Slot> slots;
    std::size_t mask = 0;
    int bits = 0;
    std::size_t count = 0;
    std::uint16_t round = 1;
};
