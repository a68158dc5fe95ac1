#pragma once

#include "Engine/Math/Rect.h"

#include <array>
#include <memory>
#include <vector>

class SortNode;

/// One cell of the point quadtree of the render-order sorter: it holds `SortNode`s by the minimum
/// corner of their rectangles, and finds those whose corner lies in a view. A leaf splits into four
/// once it holds `capacity` nodes, unless it lies `maxDepth` levels down: that leaf keeps any
/// number, so that nodes on one corner never split it past what single precision can tell apart.
/// Used only under the sorter's lock.
class QuadTree {
public:
    static constexpr int capacity = 50;
    /// Leaves of 1.25 units over the map's 5120.
    static constexpr int maxDepth = 12;

    /// A leaf.
    explicit QuadTree(Rect rect, int depth = 0);
    ~QuadTree();

    QuadTree(const QuadTree&) = delete;
    QuadTree& operator=(const QuadTree&) = delete;

    /// Whether the cell contains the minimum corner of `r`: the least edges belong to it, the
    /// greatest do not.
    bool IsInRect(const Rect& r) const { return rect.Contains(r.GetMin()); }

    /// A leaf takes the node wherever it lies, unless it holds one of the same id already. A split
    /// cell hands it to the first child that contains its corner, and stores it nowhere if none
    /// does.
    void AddSortNode(SortNode& t);
    /// Out of this cell's own list. The node's `parentTrees` stay as they are: they name every
    /// leaf that holds it.
    void RemoveSortNode(SortNode& t);

    /// Appends the nodes whose minimum corner lies in `r`: the children's in the order lu, ru, ld,
    /// rd, and a leaf's in the order they came.
    void GetOverlapNode(const Rect& r, std::vector<SortNode*>& found) const;

    const Rect rect;

private:
    void AddNodeInSubTree(SortNode& t);
    void SplitTree();

    const int depth;
    bool isSplite = false;
    std::vector<SortNode*> list;
    /// lu, ru, ld, rd: left and right, upper (greater y) and lower.
    std::array<std::unique_ptr<QuadTree>, 4> children;
};
