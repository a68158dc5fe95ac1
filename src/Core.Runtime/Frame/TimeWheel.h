#pragma once

#include "Engine/Base/Callback.h"

#include <array>
#include <cstdint>
#include <deque>
#include <variant>
#include <vector>

/// Timers on a grid of 20 ms ticks, in four wheels of 256 slots. Adding, cancelling and firing take
/// constant time, and allocate nothing once as many timers have been pending before. One thread.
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

    /// A place in a ring of timers, or the ring's head.
    struct Link {
        Link() = default;
        Link(const Link&) = delete;

        bool IsAlone() const { return next == this; }
        void Leave();
        void Append(Link& link);
        void AppendAllOf(Link& head);

        Link* previous = this;
        Link* next = this;
    };

    /// Returns the delay until it fires again, or 0.
    using Repeating = Callback<std::int64_t(int)>;
    using Handler = std::variant<Action, Callback<void(int)>, Repeating>;

    /// Exactly one cache line.
    struct alignas(64) Timer : Link {
        /// 0 while the record is spare.
        int id = 0;
        std::uint32_t dueTick = 0;
        Timer* nextInBucket = nullptr;
        Handler handler;
    };

    int Start(std::int64_t delayMs, Handler handler);
    Timer& TakeSpare();
    int NextId();

    /// The pointer that leads to the timer with that id, or the null one where it would be.
    Timer*& Find(int id);
    void GrowIndex();

    void Schedule(Timer& timer, std::int64_t delayMs);
    void Place(Timer& timer);
    Link& SlotOf(int wheel, std::uint32_t tick);
    void Advance();
    void Fire(Timer& timer);

    std::array<std::array<Link, 1 << slotBits>, wheelCount> wheels;
    Link due;
    Link spare;
    std::deque<Timer> records;

    /// Chains of timers by the low bits of their ids. Ids come in sequence, so chains are short and
    /// new timers touch neighbouring memory.
    std::vector<Timer*> index = std::vector<Timer*>(16);

    int lastId = 0;
    /// Wraps around together with the coarsest wheel.
    std::uint32_t nextTick = 0;
    std::int64_t spareMicroseconds = 0;
};
