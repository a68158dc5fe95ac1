/*
 * Runs coroutines in steps on the frame loop. `Start` takes a routine to its first wait and lists
 * its `State`; twice a frame `ResumeAll` walks that list and resumes what `IsDue` lets through. A
 * routine that is first started by being awaited becomes the `child` of its awaiter and stays out
 * of the list: resuming and stopping pass down the chain, and exceptions climb it. Each
 * `await_transform` either records a condition in `wait` or lets the coroutine go straight on.
 */
#include "Engine/Scene/Routine.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Time.h"

inline namespace Engine {

namespace {

struct StartedRoutines {
    std::vector<Ref<Routine::State>> states;
};

// Sums of float frame times fall just short of the round numbers that callers ask for.
constexpr double rounding = 1e-6;

} // namespace

bool Routine::IsDone() const {
    return !state || state->IsDone();
}

void Routine::Stop() const {
    // The extra reference keeps the state alive while the coroutine's locals are destroyed, as
    // this very handle may be among them.
    if (const Ref<State> held = state) {
        held->Stop();
    }
}

void Routine::Start() const {
    const Ref<State> held = state;
    // `Await` sets the same flag, so a routine that already runs as part of another cannot be
    // started as well.
    if (std::exchange(held->started, true)) {
        throw std::logic_error("the routine has already been started");
    }
    held->ResumeAndReport();
    if (!held->IsDone()) {
        Immortal<StartedRoutines>().states.push_back(held);
    }
}

void Routine::ResumeAfterUpdate() {
    State::ResumeAll(false);
}

void Routine::ResumeAtEndOfFrame() {
    State::ResumeAll(true);
}

Routine::State::State(std::coroutine_handle<> coroutine, Ref<RefCounted> subject)
    : coroutine(coroutine), subject(std::move(subject)) {}

Routine::State::~State() {
    Stop();
}

void Routine::State::ResumeAll(bool endOfFrame) {
    auto& states = Immortal<StartedRoutines>().states;
    // Routines started during the pass land behind `count`; they have just taken their first step.
    // Finished ones are erased after the walk, so the indices hold.
    for (std::size_t i = 0, count = states.size(); i < count; ++i) {
        if (State& state = *states[i]; !state.IsDone() && state.IsDue(endOfFrame)) {
            state.ResumeAndReport();
        }
    }
    std::erase_if(states, [](const Ref<State>& state) { return state->IsDone(); });
}

bool Routine::State::IsDue(bool endOfFrame) const {
    // The innermost routine decides when the chain moves. A child that has ended makes its awaiter
    // due in whichever pass comes next.
    if (child) {
        return child->IsDone() || child->IsDue(endOfFrame);
    }
    if (endOfFrame || wait.endOfFrame) {
        return endOfFrame == wait.endOfFrame;
    }
    // All conditions must hold, and those left at their defaults pass by themselves. A wait
    // recorded in frame 10 is due from frame 11; one until 2.0 s is met at 1.9999995 s thanks to
    // `rounding`.
    return Time::GetFrameCount() > wait.frame && Time::GetPreciseTime() + rounding >= wait.time &&
           Time::GetPreciseUnscaledTime() + rounding >= wait.unscaledTime &&
           (!wait.operation || wait.operation->IsDone()) && (!wait.other || wait.other->IsDone());
}

bool Routine::State::Await(const Ref<State>& awaited) {
    // A routine already started elsewhere is only watched, so stopping this one leaves it running.
    // One not yet started becomes the child and takes its first step here; if that step ends it,
    // the awaiter goes on without suspending.
    if (std::exchange(awaited->started, true)) {
        wait = {.frame = Time::GetFrameCount(), .other = awaited};
    } else {
        child = awaited;
        child->Resume();
    }
    return !awaited->IsDone();
}

void Routine::State::RethrowFromChild() {
    // The child is detached before the throw, so the next wait does not find an ended one. A
    // routine that was merely watched is no child, and its exception does not surface here.
    if (const Ref<State> ended = std::exchange(child, nullptr); ended && ended->error) {
        std::rethrow_exception(ended->error);
    }
}

void Routine::State::Resume() {
    if (IsDone()) {
        return;
    }
    // Keeps `Stop` from destroying a coroutine frame that is still on the call stack.
    executing = true;
    if (child) {
        child->Resume();
    }
    // When the child has just ended, its awaiter continues in the same call, so nested routines
    // lose no frame on the way out.
    if (!stopped && (!child || child->IsDone())) {
        coroutine.resume();
    }
    executing = false;
    // Carries out a stop that was requested while the coroutine was executing.
    if (stopped || coroutine.done()) {
        Stop();
    }
}

// For the outermost routine only. A child goes through plain `Resume`, which leaves its error for
// the awaiter.
void Routine::State::ResumeAndReport() {
    Resume();
    if (error) {
        Log::Guard([this] { std::rethrow_exception(std::exchange(error, nullptr)); });
    }
}

void Routine::State::Stop() {
    stopped = true;
    if (const Ref<State> inner = child) {
        inner->Stop();
    }
    if (executing || !coroutine) {
        return;
    }
    // Cleared before the destruction, so a local's destructor that calls `Stop` again finds
    // nothing left to destroy. `subject` is released last, because those destructors may still use
    // the object.
    std::exchange(coroutine, nullptr).destroy();
    child = nullptr;
    wait = {};
    subject = nullptr;
}

Routine Routine::promise_type::get_return_object() {
    Ref<State> made = MakeRef<State>(std::coroutine_handle<promise_type>::from_promise(*this),
                                     std::move(subject));
    // A plain pointer, since the state owns the frame that holds this promise; a counted reference
    // would form a cycle.
    state = made.Get();
    return Routine(std::move(made));
}

Routine::promise_type::Awaiter Routine::promise_type::WaitFor(State::Wait wait) {
    state->wait = std::move(wait);
    state->wait.frame = Time::GetFrameCount();
    return {state, true};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) {
    return WaitFor({});
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    // Negative delays count as 0 and so resume in the next frame.
    return WaitFor({.time = Time::GetPreciseTime() + std::max(0.0f, wait.seconds)});
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForRealSeconds wait) {
    return WaitFor({.unscaledTime = Time::GetPreciseUnscaledTime() + std::max(0.0f, wait.seconds)});
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return WaitFor({.endOfFrame = true});
}

Routine::promise_type::Awaiter
Routine::promise_type::await_transform(const Ref<AsyncOperation>& operation) {
    // What is done needs no wait, but a routine that has stopped itself still suspends, so that
    // `Resume` can destroy it.
    if (!operation || operation->IsDone()) {
        return {state, state->stopped};
    }
    return WaitFor({.operation = operation});
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Routine& routine) {
    const bool waits = !state->stopped && !routine.IsDone() && state->Await(routine.state);
    return {state, waits || state->stopped};
}

} // namespace Engine
