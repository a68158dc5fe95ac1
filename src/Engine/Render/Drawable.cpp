/*
 * Keeps one list of the drawables that have a stage and lets those of a given stage add themselves
 * to a queue. Each remembers its slot, so leaving needs no search: the slot is emptied, and the
 * gaps are closed at the start of a later collection, when no other is running.
 */
#include "Engine/Render/Drawable.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Prefetch.h"
#include "Engine/Render/Graphics.h"

#include <vector>

inline namespace Engine {

namespace {

/// While a view collects, those who leave only empty their slots.
int collectingViews = 0;
bool hasEmptySlots = false;

} // namespace

void Drawable::CollectAll(DrawStage stage, DrawQueue& queue) {
    if (collectingViews == 0 && std::exchange(hasEmptySlots, false)) {
        CloseEmptySlots();
    }
    const std::vector<Drawable*>& all = Immortal<std::vector<Drawable*>>();
    ++collectingViews;
    // The count is fixed at the start, so drawables that join during the walk wait for the next
    // one. Indexing stays valid even if the list moves as it grows.
    for (size_t slot = 0, count = all.size(); slot < count; ++slot) {
        // Thousands of them lie past the caches: the walk asks ahead, at 16, 8, 4 and 2 places.
        PrefetchAhead<collectStages, 2>(
            slot, count, [&](size_t at) { return all[at]; },
            [](const Drawable& ahead, int stage) { ahead.PrefetchCollect(stage); });
        if (Drawable* drawable = all[slot]; drawable && drawable->stage == stage) {
            Log::Guard([&] { drawable->Collect(queue); });
        }
    }
    --collectingViews;
}

void Drawable::SetDrawStage(DrawStage value) {
    std::vector<Drawable*>& all = Immortal<std::vector<Drawable*>>();
    if (stage == DrawStage::None && value != DrawStage::None) {
        Graphics::JoinLoop();
        slot = all.size();
        all.push_back(this);
    } else if (stage != DrawStage::None && value == DrawStage::None) {
        all[slot] = nullptr;
        hasEmptySlots = true;
    }
    stage = value;
}

void Drawable::CloseEmptySlots() {
    std::vector<Drawable*>& all = Immortal<std::vector<Drawable*>>();
    std::erase(all, nullptr);
    // Closing gaps moves the later ones: of slots 0, empty, 2, the last becomes 1.
    for (size_t slot = 0; slot < all.size(); ++slot) {
        all[slot]->slot = slot;
    }
}

} // namespace Engine
