#include "Core.Runtime/Frame/TimeWheel.h"

#include "Engine/Base/Log.h"
#include "Engine/Math/Scalar.h"

#include <bit>

int TimeWheel::Add(std::int64_t delayMs, Action handler) {
    return Start(delayMs, std::move(handler));
}

int TimeWheel::Add(std::int64_t delayMs, Callback<void(int)> handler) {
    return Start(delayMs, std::move(handler));
}

int TimeWheel::Add(std::int64_t delayMs, std::int64_t cycleMs, Callback<bool(int)> handler) {
    return Start(delayMs, Repeating([=](int id) { return handler(id) ? cycleMs : 0; }));
}

void TimeWheel::Remove(int id) {
    // Rarely enough to spread the cost of the sweep over the cancellations that called for it.
    if (Erase(id) && ++staleEntries > static_cast<std::ptrdiff_t>(timers.size() + slotCount)) {
        DropStaleEntries();
    }
}

void TimeWheel::Clear() {
    for (std::size_t i = 0; i < timers.size(); ++i) {
        Remove(timers[i].id);
    }
    while (!displaced.empty()) {
        Remove(displaced.begin()->first);
    }
}

void TimeWheel::Tick(float seconds) {
    // Whole microseconds do not drift, and make 0.02f exactly one tick.
    constexpr float longestFrame = 1e6f;
    constexpr int tickMicroseconds = tickMs * 1000;
    spareMicroseconds += std::llround(Clamp(seconds, 0.0f, longestFrame) * 1e6);
    for (; spareMicroseconds >= tickMicroseconds; spareMicroseconds -= tickMicroseconds) {
        Advance();
    }
    FireDueTimers();
}

int TimeWheel::Start(std::int64_t delayMs, Handler handler) {
    do {
        lastId = lastId == INT_MAX ? 1 : lastId + 1;
    } while (Find(lastId));

    if (++pendingCount > timers.size()) {
        Grow();
    }
    Store({lastId, std::move(handler)});
    Schedule(lastId, delayMs);
    return lastId;
}

void TimeWheel::Grow() {
    const std::size_t capacity = timers.size() * 2;
    for (Timer& timer : std::exchange(timers, std::vector<Timer>(capacity))) {
        if (timer.id != 0) {
            Store(std::move(timer));
        }
    }

    // Chunks for that many timers however they spread over the slots, and as many stale entries.
    const std::size_t wanted = std::min(capacity, slotCount) + 2 * capacity / Chunk::size;
    for (; chunkCount < wanted; ++chunkCount) {
        spareChunks.emplace_back();
    }
}

void TimeWheel::Store(Timer timer) {
    Timer& home = HomeOf(timer.id);
    if (home.id != 0) {
        displaced.emplace(home.id, std::move(home));
    }
    home = std::move(timer);
}

TimeWheel::Timer* TimeWheel::Find(int id) {
    if (Timer& home = HomeOf(id); home.id == id && id != 0) {
        return &home;
    }
    const auto found = displaced.find(id);
    return found == displaced.end() ? nullptr : &found->second;
}

bool TimeWheel::Erase(int id) {
    Timer* const timer = Find(id);
    if (!timer) {
        return false;
    }
    // The handler dies last: its target's destructor may use the wheel.
    const Handler dropped = std::move(timer->handler);
    timer->id = 0;
    --pendingCount;
    if (timer != &HomeOf(id)) {
        displaced.erase(id);
    }
    return true;
}

void TimeWheel::Push(Queue& queue, Entry entry) {
    if (queue.empty() || queue.back().count == Chunk::size) {
        if (spareChunks.empty()) {
            spareChunks.emplace_back();
            ++chunkCount;
        }
        queue.splice(queue.end(), spareChunks, spareChunks.begin());
    }
    Chunk& last = queue.back();
    last.entries[last.count++] = entry;
}

TimeWheel::Entry TimeWheel::Pop(Queue& queue) {
    Chunk& first = queue.front();
    const Entry entry = first.entries[first.taken++];
    if (first.taken == first.count) {
        first.taken = first.count = 0;
        spareChunks.splice(spareChunks.begin(), queue, queue.begin());
    }
    return entry;
}

void TimeWheel::DropStaleEntries() {
    for (auto& wheel : wheels) {
        for (Queue& slot : wheel) {
            for (Queue old = std::exchange(slot, {}); !old.empty();) {
                if (const Entry entry = Pop(old); Find(entry.id)) {
                    Push(slot, entry);
                }
            }
        }
    }
    staleEntries = 0;
}

void TimeWheel::Schedule(int id, std::int64_t delayMs) {
    const auto ticks = Clamp<std::int64_t>(delayMs / tickMs, 0, UINT32_MAX);
    Place({id, nextTick + static_cast<std::uint32_t>(ticks)});
}

void TimeWheel::Place(Entry entry) {
    const std::uint32_t remaining = entry.dueTick - nextTick;
    const int finestThatReaches = (static_cast<int>(std::bit_width(remaining | 1)) - 1) / slotBits;
    Push(SlotOf(finestThatReaches, entry.dueTick), entry);
}

TimeWheel::Queue& TimeWheel::SlotOf(int wheel, std::uint32_t tick) {
    return wheels[wheel][(tick >> wheel * slotBits) % (1 << slotBits)];
}

void TimeWheel::Advance() {
    due.splice(due.end(), SlotOf(0, nextTick++));

    // Each wheel that has come full circle takes in the next slot of the coarser one. The timers
    // are placed from this tick, not from the end of the frame, which may be many ticks later.
    for (int wheel = 1; wheel < wheelCount && nextTick % (1u << wheel * slotBits) == 0; ++wheel) {
        for (Queue& slot = SlotOf(wheel, nextTick); !slot.empty();) {
            Place(Pop(slot));
        }
    }
}

void TimeWheel::FireDueTimers() {
    while (!due.empty()) {
        if (const Chunk& chunk = due.front(); chunk.taken == 0) {
            for (const Entry& entry : std::span(chunk.entries).first(chunk.count)) {
                __builtin_prefetch(&HomeOf(entry.id));
            }
        }
        if (const Timer* const timer = Find(Pop(due).id)) {
            Fire(*timer);
        } else {
            --staleEntries;
        }
    }
}

void TimeWheel::Fire(const Timer& timer) {
    // The handler may cancel its timer, or make it move: only the id outlasts the call.
    const int id = timer.id;
    std::int64_t againAfterMs = 0;
    Log::Guard([&] {
        if (const auto* plain = std::get_if<Action>(&timer.handler)) {
            (*plain)();
        } else if (const auto* withId = std::get_if<Callback<void(int)>>(&timer.handler)) {
            (*withId)(id);
        } else {
            againAfterMs = std::get<Repeating>(timer.handler)(id);
        }
    });
    if (againAfterMs > 0 && Find(id)) {
        Schedule(id, againAfterMs);
    } else {
        Erase(id);
    }
}
