#include "Engine/Render/DrawQueue.h"

#include "Engine/Render/Drawable.h"

#include <algorithm>
#include <compare>

inline namespace Engine {

namespace {

constexpr int lastOpaqueQueue = 2500;

struct SortKey {
    bool isTransparent;
    int sortingLayer;
    int sortingOrder;
    int renderQueue;
    float distance;
    size_t sequence;

    auto operator<=>(const SortKey&) const = default;
};

struct Entry {
    SortKey key;
    Drawable* drawable;
    int part;
};

/// A camera may render while another collects, so each queue is the top of one stack.
std::vector<Entry> entries;

float GetDistance(const View& view, Vector3 position) {
    const Vector3 offset = position - view.position;
    const float distance =
        view.orthographic ? Vector3::Dot(offset, view.forward) : offset.SqrMagnitude();
    return std::isnan(distance) ? 0 : distance;
}

} // namespace

DrawQueue::DrawQueue(const View& view)
    : view(view), frustum(view.worldToClip), first(entries.size()) {}

DrawQueue::~DrawQueue() {
    entries.resize(first);
}

void DrawQueue::Add(Drawable& drawable, const DrawOrder& order, int part) {
    const bool isTransparent = order.renderQueue > lastOpaqueQueue;
    const float distance = GetDistance(view, order.position);
    const SortKey key{isTransparent,
                      order.sortingLayer,
                      order.sortingOrder,
                      order.renderQueue,
                      isTransparent ? -distance : distance,
                      entries.size()};
    entries.push_back({key, &drawable, part});
}

void DrawQueue::Draw(Painter& painter) {
    const std::span<Entry> own = std::span(entries).subspan(first);
    const auto isBefore = [](const Entry& a, const Entry& b) { return a.key < b.key; };
    // Things are collected in the order in which they last were, and where the rest of the key is
    // equal (as for most flat scenes) that order is the one to draw in: a pass that finds the
    // entries sorted is far cheaper than sorting them. Keys are unique, so the order is the same.
    if (!std::ranges::is_sorted(own, isBefore)) {
        std::ranges::sort(own, isBefore);
    }
    for (const Entry& entry : own) {
        // A script may have hidden or destroyed it since. Its memory lasts until the frame ends.
        if (entry.drawable->GetDrawStage() != DrawStage::None) {
            entry.drawable->Draw(painter, entry.part);
        }
    }
}

} // namespace Engine
