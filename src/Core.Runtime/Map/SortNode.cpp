/*
 * Keeps a node's list of the quadtree cells that hold it, without duplicates. A new rectangle
 * either leaves that list as it is or empties it, and the result tells the caller whether to
 * insert the node again.
 */
#include "Core.Runtime/Map/SortNode.h"

#include "Core.Runtime/Map/QuadTree.h"
#include "Engine/Base/Guid.h"

#include <algorithm>
#include <utility>

SortNode::SortNode(Rect rect, int originOrder, bool isStatic)
    : id(Guid::New().ToString()), rect(rect), markRect(rect), originOrder(originOrder),
      isStatic(isStatic) {}

void SortNode::AddParentTree(QuadTree& cell) {
    if (std::ranges::find(parentTrees, &cell) == parentTrees.end()) {
        parentTrees.push_back(&cell);
    }
}

void SortNode::RemoveParentTree(QuadTree& cell) {
    const auto found = std::ranges::find(parentTrees, &cell);
    if (found != parentTrees.end()) {
        parentTrees.erase(found);
    }
}

// The list is emptied before the loop, so a cell that calls RemoveParentTree meanwhile cannot
// disturb the iteration.
void SortNode::RemoveAllParentTree() {
    // The leaves that hold the node are all listed, so the split cells need no walk below them.
    for (QuadTree* cell : std::exchange(parentTrees, {})) {
        cell->RemoveSortNode(*this);
    }
}

bool SortNode::UpdateRect(const Rect& r, const QuadTree& rootTree) {
    rect = r;
    if (parentTrees.empty()) {
        return rootTree.IsInRect(r);
    }
    for (auto cell = parentTrees.rbegin(); cell != parentTrees.rend(); ++cell) {
        if (!(*cell)->IsInRect(r)) {
            // This replaces the list under the loop's iterators, so the loop must end here.
            RemoveAllParentTree();
            return true;
        }
    }
    return false;
}
