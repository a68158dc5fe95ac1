/*
 * Keeps a small pass count for grid points and finds the greatest point that still has one. Reset
 * picks one of two stores, and from then on isDense alone decides which one the other methods
 * touch: packed two-bit counts in words, or counts in map with their keys in order. Points are
 * added first; Last then works downwards and never looks again above what it has found used up,
 * which holds because passes are only taken away by then. Both stores have to agree on which point
 * is greatest, and they do because the index into words rises with the key.
 */
#include "GamePlay/WorldMap/TerritoryPoints.h"

#include <algorithm>
#include <bit>

// Nothing of the previous territory may show through, so the chosen store is emptied together with
// its scan state. The other store keeps its old contents, which no method reads while isDense
// points away from it.
void TerritoryPoints::Reset(const GridBox& pointBox, std::size_t cellCount) {
    box = pointBox;
    // At two bits a point the limit comes to 64 bytes for each cell. Ten cells allow 2560 points:
    // a box of 50 by 50 points (2500) is dense, one of 51 by 51 (2601) goes to the map.
    isDense = box.GetArea() <= 256 * static_cast<std::int64_t>(cellCount);
    if (isDense) {
        // The division rounds up, so 33 points take two words. Assigning zeros over the whole
        // length also wipes counts left from a larger box.
        words.assign(static_cast<std::size_t>((box.GetArea() + 31) / 32), 0);
        // One past the last index, so that the first Last scans the box from its very top.
        end = static_cast<std::uint64_t>(box.GetArea());
    } else {
        map.Clear();
        order.clear();
        // The next Last has to sort again, as order is refilled in whatever sequence the points
        // arrive.
        isSorted = false;
    }
}

bool TerritoryPoints::Add(std::int32_t point, bool isForced) {
    if (!isDense) {
        const auto [count, isNew] = map.Insert(point, 1);
        if (isNew) {
            // Only a new point goes into the list, so a point with two passes is still listed
            // once; its second pass exists only in the count.
            order.push_back(point);
            return true;
        }
        // A third call for the same point finds 2 here and gives nothing, which keeps the map to
        // the same limit of two as the packed counts.
        if (isForced && *count == 1) {
            *count = 2;
            return true;
        }
        return false;
    }
    // Relies on the point lying within the box, since an empty optional must not be dereferenced.
    const std::uint64_t at = *IndexOf(point);
    // The index splits into a word and a position in it: index 37 is in word 1 at position 5, so
    // its count sits at bits 10 and 11.
    std::uint64_t& word = words[at >> 5];
    const std::uint64_t count = word >> Shift(at) & 3;
    if (count == 0 || (isForced && count == 1)) {
        // Adds one to this point's two bits alone. The count is 0 or 1 here, so it ends at 2 at
        // most and cannot carry into the neighbouring point's bits.
        word += std::uint64_t{1} << Shift(at);
        return true;
    }
    return false;
}

std::optional<std::int32_t> TerritoryPoints::Last() {
    if (!isDense) {
        if (!isSorted) {
            // Sorted once and not on insertion; later calls only shorten the list from its end,
            // which leaves it in order.
            std::ranges::sort(order);
            isSorted = true;
        }
        // The greatest key is at the back. Used-up points are dropped for good, which relies on no
        // Add coming after the first Last. A point that is returned stays in the list, so it is
        // returned again until Take has used up its passes.
        for (; !order.empty(); order.pop_back()) {
            if (Get(order.back()) > 0) {
                return order.back();
            }
        }
        return std::nullopt;
    }
    while (end > 0) {
        const std::uint64_t at = end - 1;
        // Index of the word's first point, got by clearing the low five bits: 37 gives 32.
        const std::uint64_t first = at & ~std::uint64_t{31};
        // The counts of the word's points up to `at`.
        const std::uint64_t word = words[at >> 5] & (~std::uint64_t{0} >> (62 - Shift(at)));
        if (word == 0) {
            // Skips the whole word at once: with end at 38 and nothing left in indices 32 to 37,
            // the scan goes on at 31. In the first word this sets end to 0 and stops the loop.
            end = first;
            continue;
        }
        // The highest set bit, halved, is the position of the greatest point left, whichever of
        // its two bits is set. A count of 2 at position 5 sets bit 11: 52 leading zeros, (63 - 52)
        // / 2 = 5. The end stays one past that point and does not exclude it, because it may have
        // passes left at the next call.
        end = first + static_cast<std::uint64_t>((63 - std::countl_zero(word)) / 2) + 1;
        const auto index = static_cast<std::int64_t>(end - 1);
        // Indices run up the rows of one column before the next column starts, the same order as
        // the keys. With left 3, bottom 4 and 10 rows, index 27 is column 3 + 2 = 5 and row 4 + 7
        // = 11, so the key is 500011.
        const std::int64_t i = box.left + index / box.rows;
        return static_cast<std::int32_t>(i * keyFactor + box.bottom + index % box.rows);
    }
    return std::nullopt;
}
