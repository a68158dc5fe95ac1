#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/AsyncOperation.h"

#include <coroutine>
#include <exception>

inline namespace Engine {

// What a routine can `co_await`, besides a `Ref` to an `AsyncOperation` and another `Routine`.
// All but the last two resume after `Update`, and no sooner than the next frame.

struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForRealSeconds {
    float seconds;
};
/// After drawing.
struct WaitForEndOfFrame {};

/// A stepwise routine: a coroutine that a component runs (`Component::StartRoutine`). The value is
/// a handle; copies refer to the same run.
///
///     Routine Door::Slam(float delay) {
///         co_await WaitForSeconds{delay};
///         co_await Shake();   // runs as a part of this routine, and stops with it
///     }
///
/// Nothing runs before the start, so take parameters by value. The object of a method stays in
/// memory while its routine lasts. Stopping runs the destructors of the routine's locals. What it
/// throws goes to the routine that awaits it, or else to the log.
class Routine {
public:
    class State;
    class promise_type;

    Routine() = default;
    explicit Routine(Ref<State> state) : state(std::move(state)) {}

    explicit operator bool() const { return static_cast<bool>(state); }
    bool operator==(const Routine& other) const { return state == other.state; }
    const Ref<State>& GetState() const { return state; }

    /// True when it has returned, thrown or been stopped, and for an empty handle.
    bool IsDone() const;

    /// Safe at any time. A routine that stops itself ends at its next wait.
    void Stop() const;

private:
    friend class Component;
    friend class Loop;

    static void ResumeAfterUpdate();
    static void ResumeAtEndOfFrame();

    /// Runs the first step, and leaves the rest to the loop.
    void Start() const;

    Ref<State> state;
};

/// One run of a routine; owns the coroutine.
class Routine::State final : public RefCounted {
public:
    State(std::coroutine_handle<> coroutine, Ref<RefCounted> subject);
    ~State() override;

    std::string ToString() const override { return "Routine"; }

private:
    friend class Routine;

    struct Wait {
        int frame = 0;
        double time = 0;
        double unscaledTime = 0;
        bool endOfFrame = false;
        Ref<AsyncOperation> operation;
        /// A routine that runs elsewhere.
        Ref<State> other;
    };

    static void ResumeAll(bool endOfFrame);

    bool IsDone() const { return !coroutine || stopped; }
    bool IsDue(bool endOfFrame) const;
    /// Returns whether this routine has to wait for `awaited`.
    bool Await(const Ref<State>& awaited);
    void RethrowFromChild();
    void Resume();
    void ResumeAndReport();
    void Stop();

    std::coroutine_handle<> coroutine;
    Ref<RefCounted> subject;
    Wait wait;
    /// The routine that runs as a part of this one.
    Ref<State> child;
    std::exception_ptr error;
    bool started = false;
    bool executing = false;
    bool stopped = false;
};

class Routine::promise_type {
public:
    promise_type() = default;

    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) {
        if constexpr (std::is_base_of_v<RefCounted, First>) {
            subject = Ref<RefCounted>(const_cast<std::remove_const_t<First>*>(&first));
        }
    }

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { state->error = std::current_exception(); }

    struct Awaiter {
        bool await_ready() const { return !waits; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const { state->RethrowFromChild(); }

        State* state;
        bool waits;
    };

    Awaiter await_transform(NextFrame);
    Awaiter await_transform(WaitForSeconds wait);
    Awaiter await_transform(WaitForRealSeconds wait);
    Awaiter await_transform(WaitForEndOfFrame);
    /// Neither waits for what is already done.
    Awaiter await_transform(const Ref<AsyncOperation>& operation);
    Awaiter await_transform(const Routine& routine);

private:
    Awaiter WaitFor(State::Wait wait);

    Ref<RefCounted> subject;
    State* state = nullptr;
};

} // namespace Engine
