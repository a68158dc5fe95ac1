#include "Engine/Base/Object.h"

#include "Engine/Base/Handle.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/LifeTie.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Type.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

inline namespace Engine {

namespace {

struct Graveyard {
    std::vector<Handle<Object>> doomed;
    std::vector<Ref<Object>> dead;
};

} // namespace

struct Lifetime::Slots {
    std::mutex mutex;
    std::deque<Slot> all;
    /// A heap with the lowest address on top: objects made one after another get slots side by
    /// side, as they would from fresh ones, so that a walk over them tests handles in order of
    /// memory however many objects ended before.
    std::vector<Slot*> free;
    int lastId = 0;
};

const Type Object::staticType("Object", nullptr, nullptr, 0, {});

Object::Object() {
    auto& slots = Immortal<Lifetime::Slots>();
    const std::lock_guard lock(slots.mutex);
    if (slots.free.empty()) {
        lifetime.slot = &slots.all.emplace_back();
    } else {
        std::ranges::pop_heap(slots.free, std::greater());
        lifetime.slot = slots.free.back();
        slots.free.pop_back();
    }
    lifetime.id = ++slots.lastId;
    lifetime.slot->object.store(this, std::memory_order_release);
    lifetime.slot->id.store(lifetime.id, std::memory_order_release);
}

Object::~Object() {
    ReleaseSlot();
}

std::string Object::ToString() const {
    return fmt::format("{} ({})", GetName(), GetType().GetName());
}

void Object::Destroy(const Handle<Object>& object) {
    if (object) {
        Immortal<Graveyard>().doomed.push_back(object);
    }
}

void Object::DestroyImmediate(const Handle<Object>& object) {
    if (object) {
        object->TearDown();
    }
}

void Object::CollectDestroyed() {
    auto& [doomed, dead] = Immortal<Graveyard>();
    // Both destroy handlers and destructors may destroy more.
    while (!doomed.empty() || !dead.empty()) {
        for (std::size_t i = 0; i < doomed.size(); ++i) {
            const Handle<Object> object = doomed[i];
            Log::Guard([&] { DestroyImmediate(object); });
        }
        doomed.clear();

        const std::vector<Ref<Object>> ended = std::exchange(dead, {});
        for (const Ref<Object>& object : ended) {
            object->OnCollected();
        }
    }
}

void Object::EndLife() {
    if (IsAlive()) {
        Immortal<Graveyard>().dead.emplace_back(this);
        ReleaseSlot();
        if (tied) {
            LifeTie::RunTies(GetInstanceID());
        }
    }
}

void Object::ReleaseSlot() {
    // The object keeps its slot, which others may be reading: once released, the slot may pass to
    // another object, but never with this id again.
    if (lifetime.Get() != this) {
        return;
    }
    auto& slots = Immortal<Lifetime::Slots>();
    const std::lock_guard lock(slots.mutex);
    lifetime.slot->id.store(0, std::memory_order_release);
    lifetime.slot->object.store(nullptr, std::memory_order_release);
    slots.free.push_back(lifetime.slot);
    std::ranges::push_heap(slots.free, std::greater());
}

} // namespace Engine
