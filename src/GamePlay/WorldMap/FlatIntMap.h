#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

/// Integer values by non-negative 32-bit keys, in one array: open addressing with linear probing,
/// at most half full. Clearing keeps the array, so a map filled again to the same size allocates
/// nothing.
///
/// Keys that differ only in their low bits keep to one cache line: each run of eight steps of
/// `1 << shift` keys has one place, and its keys follow each other in their order there. A cell's
/// neighbours above and below, and the points along a border, are such keys.
class FlatIntMap {
public:
    /// Null when the key is absent. A key that is negative, or lies beyond 32 bits, is absent.
    const int* Find(std::int64_t key) const {
        if (count == 0 || key < 0 || key > INT32_MAX) {
            return nullptr;
        }
        for (std::size_t at = Home(key);; at = (at + 1) & mask) {
            const Slot& slot = slots[at];
            if (slot.key == key) {
                return &slot.value;
            }
            if (slot.key == empty) {
                return nullptr;
            }
        }
    }
    int* Find(std::int64_t key) {
        return const_cast<int*>(static_cast<const FlatIntMap&>(*this).Find(key));
    }

    /// The key's value, which is `value` if the key was absent; and whether it was. The pointer
    /// lasts until the next insertion.
    std::pair<int*, bool> Insert(int key, int value) {
        if (2 * (count + 1) > slots.size()) {
            Resize(std::max<std::size_t>(16, 2 * slots.size()));
        }
        std::size_t at = Home(key);
        for (; slots[at].key != empty; at = (at + 1) & mask) {
            if (slots[at].key == key) {
                return {&slots[at].value, false};
            }
        }
        slots[at] = {key, value};
        ++count;
        return {&slots[at].value, true};
    }

    /// Also sets the `shift` of the keys that come next.
    void Clear(int newShift) {
        if (count > 0) {
            std::ranges::fill(slots, Slot{});
            count = 0;
        }
        shift = newShift;
    }

private:
    static constexpr std::int32_t empty = -1;

    struct Slot {
        std::int32_t key = empty;
        std::int32_t value = 0;
    };

    std::size_t Home(std::int64_t key) const {
        const auto steps = static_cast<std::uint64_t>(key) >> shift;
        const std::uint64_t run = (steps >> 3) * 0x9E3779B97F4A7C15u;
        return ((run >> (64 - bits + 3)) << 3) | (steps & 7);
    }

    void Resize(std::size_t size) {
        std::vector<Slot> old(size);
        old.swap(slots);
        mask = size - 1;
        bits = std::countr_zero(size);
        for (const Slot& slot : old) {
            if (slot.key != empty) {
                std::size_t at = Home(slot.key);
                while (slots[at].key != empty) {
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
    int shift = 0;
};
