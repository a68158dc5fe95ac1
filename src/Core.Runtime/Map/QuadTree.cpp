/*
 * Files nodes by the minimum corner of their rectangles, and gathers those whose corner lies in a
 * view. Nodes sit only in leaves: a leaf that fills up deals its list out to four new children,
 * and from then on passes additions and searches down to them. The lists hold plain pointers, so a
 * node must leave its leaf before it is destroyed.
 */
#include "Core.Runtime/Map/QuadTree.h"

#include "Core.Runtime/Map/SortNode.h"

#include <algorithm>
#include <utility>

QuadTree::QuadTree(Rect rect, int depth) : rect(rect), depth(depth) {}

QuadTree::~QuadTree() = default;

void QuadTree::AddSortNode(SortNode& t) {
    if (isSplite) {
        AddNodeInSubTree(t);
        return;
    }
    const bool held = std::ranges::any_of(
        list, [&](const SortNode* node) { return node == &t || node->id == t.id; });
    if (held) {
        return;
    }
    list.push_back(&t);
    t.AddParentTree(*this);
    // The node is listed first, so that the split deals it out with the rest: the 50th node splits
    // the leaf.
    if (static_cast<int>(list.size()) >= capacity && depth < maxDepth) {
        SplitTree();
    }
}

void QuadTree::AddNodeInSubTree(SortNode& t) {
    for (const std::unique_ptr<QuadTree>& child : children) {
        if (child->IsInRect(t.rect)) {
            child->AddSortNode(t);
            t.AddParentTree(*child);
            return;
        }
    }
}

// A cell at (0, 0) with side 5120 gets children of side 2560, at (0, 2560), (2560, 2560), (0, 0)
// and (2560, 0).
void QuadTree::SplitTree() {
    const float w = rect.width / 2;
    const float h = rect.height / 2;
    const float cx = rect.x + w;
    const float cy = rect.y + h;
    children = {std::make_unique<QuadTree>(Rect{cx - w, cy, w, h}, depth + 1),
                std::make_unique<QuadTree>(Rect{cx, cy, w, h}, depth + 1),
                std::make_unique<QuadTree>(Rect{cx - w, cy - h, w, h}, depth + 1),
                std::make_unique<QuadTree>(Rect{cx, cy - h, w, h}, depth + 1)};
    isSplite = true;
    for (SortNode* node : std::exchange(list, {})) {
        node->RemoveParentTree(*this);
        AddNodeInSubTree(*node);
    }
}

void QuadTree::RemoveSortNode(SortNode& t) {
    const auto found = std::ranges::find(list, &t);
    if (found != list.end()) {
        list.erase(found);
    }
}

void QuadTree::GetOverlapNode(const Rect& r, std::vector<SortNode*>& found) const {
    if (isSplite) {
        for (const std::unique_ptr<QuadTree>& child : children) {
            // A cell that shares no point with the view holds no corner in it.
            if (child->rect.Overlaps(r)) {
                child->GetOverlapNode(r, found);
            }
        }
        return;
    }
    for (SortNode* node : list) {
        // A rectangle that reaches into the view from a corner outside it is not found.
        if (r.Contains(node->rect.GetMin())) {
            found.push_back(node);
        }
    }
}
