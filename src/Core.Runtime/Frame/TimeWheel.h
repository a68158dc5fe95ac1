#pragma once

#include "Engine/Base/Callback.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory_resource>
#include <unordered_map>
#include <variant>
#include <vector>

/// Timers on a grid of 20 ms ticks, in four wheels of 256 slots. Adding, cancelling and firing take
/// constant time, and allocate nothing once the wheel is warm. One thread.
///
/// A timer with a delay of d ms fires at the (d / 20 + 1)-th tick after it was added. Ids count up
/// from 1. A handler may use the wheel freely; what it throws is logged and ends only its timer.
class TimeWheel {
public:
    static constexpr int tickMs = 20;

    TimeWheel() = default;
    TimeWheel(const TimeWheel&) = delete;

    /// Delays are clamped to what the wheels span, from 0 to more than two years.
    int Add(std::int64_t delayMs, Action handler);

    /// The handler is given the timer's id.
    int Add(std::int64_t delayMs, Callback<void(int)> handler);

    /// Fires again after each `cycleMs`, if that is positive, for as long as the handler says true.
    int Add(std::int64_t delayMs, std::int64_t cycleMs, Callback<bool(int)> handler);

    /// Ignores an id that is not pending.
    void Remove(int id);
    void Clear();

    /// Counts off all the ticks that `seconds` complete, then runs what fell due, in order.
    void Tick(float seconds);

private:
    static constexpr int slotBits = 8;
    static constexpr int wheelCount = 4;
    static constexpr std::size_t slotCount = wheelCount << slotBits;

    /// Returns the delay until it fires again, or 0.
    using Repeating = Callback<std::int64_t(int)>;
    using Handler = std::variant<Action, Callback<void(int)>, Repeating>;

    struct Timer {
        /// 0 for a free place.
        int id = 0;
        Handler handler;
    };

    // Among many timers, waiting for memory would cost more than all the rest. So slots hold small
    // entries side by side, which cascade without touching their timers. The entry of a cancelled
    // timer stays behind, and is skipped.
    struct Entry {
        int id;
        std::uint32_t dueTick;
    };
    struct Chunk {
        static constexpr std::size_t size = 28;

        std::uint16_t taken = 0;
        std::uint16_t count = 0;
        std::array<Entry, size> entries;
    };
    using Queue = std::list<Chunk>;

    int Start(std::int64_t delayMs, Handler handler);
    void Grow();
    void Store(Timer timer);
    Timer& HomeOf(int id) { return timers[static_cast<std::size_t>(id) & (timers.size() - 1)]; }
    Timer* Find(int id);
    bool Erase(int id);

    void Push(Queue& queue, Entry entry);
    Entry Pop(Queue& queue);
    void DropStaleEntries();

    void Schedule(int id, std::int64_t delayMs);
    void Place(Entry entry);
    Queue& SlotOf(int wheel, std::uint32_t tick);
    void Advance();
    void FireDueTimers();
    void Fire(const Timer& timer);

    std::array<std::array<Queue, 1 << slotBits>, wheelCount> wheels;
    Queue due;
    Queue spareChunks;
    std::size_t chunkCount = 0;

    /// By the low bits of their ids, which come in sequence. A timer that is still pending when its
    /// place comes round again moves to `displaced`.
    std::vector<Timer> timers = std::vector<Timer>(64);
    std::pmr::unsynchronized_pool_resource displacedMemory;
    std::pmr::unordered_map<int, Timer> displaced{&displacedMemory};

    std::size_t pendingCount = 0;
    std::ptrdiff_t staleEntries = 0;
    int lastId = 0;

    /// Wraps around together with the coarsest wheel.
    std::uint32_t nextTick = 0;
    std::int64_t spareMicroseconds = 0;
};
