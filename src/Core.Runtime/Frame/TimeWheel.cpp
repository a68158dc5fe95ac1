#include "Core.Runtime/Frame/TimeWheel.h"

#include "Engine/Base/Log.h"
#include "Engine/Math/Scalar.h"

#include <bit>

void TimeWheel::Link::Leave() {
    previous->next = next;
    next->previous = previous;
    previous = next = this;
}

void TimeWheel::Link::Append(Link& link) {
    link.Leave();
    link.previous = previous;
    link.next = this;
    previous = previous->next = &link;
}

void TimeWheel::Link::AppendAllOf(Link& head) {
    // Join the two rings into one, then take the other head out of it.
    std::swap(previous->next, head.previous->next);
    std::swap(previous, head.previous);
    head.Leave();
}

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
    Timer*& entry = Find(id);
    if (!entry) {
        return;
    }
    Timer& timer = *entry;
    entry = std::exchange(timer.nextInBucket, nullptr);
    timer.id = 0;
    spare.Append(timer);
    // The handler dies last: its target's destructor may use the wheel.
    const Handler dropped = std::move(timer.handler);
}

void TimeWheel::Clear() {
    for (std::size_t i = 0; i < records.size(); ++i) {
        Remove(records[i].id);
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
    while (!due.IsAlone()) {
        Fire(static_cast<Timer&>(*due.next));
    }
}

int TimeWheel::Start(std::int64_t delayMs, Handler handler) {
    Timer& timer = TakeSpare();
    timer.id = NextId();
    timer.handler = std::move(handler);
    Find(timer.id) = &timer;
    Schedule(timer, delayMs);
    return timer.id;
}

TimeWheel::Timer& TimeWheel::TakeSpare() {
    if (!spare.IsAlone()) {
        // The one given back last is the likeliest to be in the cache.
        return static_cast<Timer&>(*spare.previous);
    }
    if (records.size() == index.size()) {
        GrowIndex();
    }
    return records.emplace_back();
}

int TimeWheel::NextId() {
    do {
        lastId = lastId == INT_MAX ? 1 : lastId + 1;
    } while (Find(lastId));
    return lastId;
}

TimeWheel::Timer*& TimeWheel::Find(int id) {
    Timer** entry = &index[static_cast<std::size_t>(id) & (index.size() - 1)];
    while (*entry && (*entry)->id != id) {
        entry = &(*entry)->nextInBucket;
    }
    return *entry;
}

void TimeWheel::GrowIndex() {
    index.assign(index.size() * 2, nullptr);
    for (Timer& timer : records) {
        timer.nextInBucket = nullptr;
        Find(timer.id) = &timer;
    }
}

void TimeWheel::Schedule(Timer& timer, std::int64_t delayMs) {
    const auto ticks = Clamp<std::int64_t>(delayMs / tickMs, 0, UINT32_MAX);
    timer.dueTick = nextTick + static_cast<std::uint32_t>(ticks);
    Place(timer);
}

void TimeWheel::Place(Timer& timer) {
    const std::uint32_t remaining = timer.dueTick - nextTick;
    const int finestThatReaches = (static_cast<int>(std::bit_width(remaining | 1)) - 1) / slotBits;
    SlotOf(finestThatReaches, timer.dueTick).Append(timer);
}

TimeWheel::Link& TimeWheel::SlotOf(int wheel, std::uint32_t tick) {
    return wheels[wheel][(tick >> wheel * slotBits) % (1 << slotBits)];
}

void TimeWheel::Advance() {
    due.AppendAllOf(SlotOf(0, nextTick++));

    // Each wheel that has come full circle takes in the next slot of the coarser one. The timers
    // are placed from this tick, not from the end of the frame, which may be many ticks later.
    for (int wheel = 1; wheel < wheelCount && nextTick % (1u << wheel * slotBits) == 0; ++wheel) {
        for (Link& slot = SlotOf(wheel, nextTick); !slot.IsAlone();) {
            Place(static_cast<Timer&>(*slot.next));
        }
    }
}

void TimeWheel::Fire(Timer& timer) {
    // Among many timers, waiting for memory would cost more than all the rest.
    __builtin_prefetch(timer.next->next);
    timer.Leave();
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

    // The handler may have cancelled the timer, and the record may already serve another.
    if (timer.id == id && againAfterMs > 0) {
        Schedule(timer, againAfterMs);
    } else {
        Remove(id);
    }
}
