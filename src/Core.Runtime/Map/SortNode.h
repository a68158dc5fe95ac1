#pragma once

#include "Engine/Math/Rect.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class QuadTree;

/// What the render-order sorter knows of one mark: its ground rectangle, where it stands in the
/// quadtree, and the order that it was given. Shared by `SortMgr` and the mark. Once the main
/// thread has handed it to the passes, `rect`, `markRect`, `order` and `parentTrees` are read and
/// written only under the lock that a pass holds; `attached` is the main thread's.
class SortNode {
public:
    SortNode(Rect rect, int originOrder, bool isStatic);

    SortNode(const SortNode&) = delete;
    SortNode& operator=(const SortNode&) = delete;

    /// A new GUID, as text.
    const std::string id;
    /// As of the last refresh: by it the quadtree holds the node.
    Rect rect;
    /// The mark's rectangle as the main thread last wrote it; the next refresh takes it.
    Rect markRect;
    int originOrder = 0;
    /// Held by the static tree, or by the dynamic one.
    const bool isStatic;
    /// Whether the manager still has it. The main thread's.
    bool attached = true;
    /// The order that the pass under way works on; `newOrder` gets it once the pass has settled.
    int order = 0;
    /// The order of the last pass that saw the node in view; 0 before. Any thread.
    std::atomic<int> newOrder = 0;

    /// Its leaf and the split cells between that leaf and the cell where its insertion started.
    std::vector<QuadTree*> parentTrees;

    /// Where its latest move waits for the next pass, so that a mark that moves in every frame
    /// of a long pass hands over one rectangle: the index of the move among those waiting, in
    /// the round of handing over that `mailRound` names. Under the lock of the waiting moves.
    std::uint64_t mailRound = 0;
    std::size_t mailIndex = 0;

    void AddParentTree(QuadTree& cell);
    void RemoveParentTree(QuadTree& cell);
    /// Takes the node out of every cell that holds it.
    void RemoveAllParentTree();

    /// Stores `r`. True when the node must go into `rootTree` again: it has left one of its
    /// cells (and has been taken out of them all), or it has none and `rootTree` takes its corner.
    bool UpdateRect(const Rect& r, const QuadTree& rootTree);

    /// Main thread: whether a pass has ordered the node since the last call. Written only when it
    /// has, so that the frames of a mark leave the line that the passes write alone.
    bool TakeOrdered() {
        return ordered.load(std::memory_order_relaxed) &&
               ordered.exchange(false, std::memory_order_relaxed);
    }
    /// The pass's.
    void NoteOrdered() { ordered.store(true, std::memory_order_relaxed); }

private:
    std::atomic<bool> ordered = false;
};
