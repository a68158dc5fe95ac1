#pragma once

#include "Core.Runtime/Frame/Singleton.h"
#include "Core.Runtime/Frame/TimeWheel.h"
#include "Engine/Base/Cancellable.h"

#include <memory>

/// Delayed calls on unscaled time, and one worker thread whose jobs can continue on the main
/// thread. Both run from the per-frame list of `SchedulerService`. What any of them throws is
/// logged and costs only that call.
///
/// Disposal finishes the queued jobs and their continuations, and drops the pending timers.
class Sched final : public Singleton<Sched> {
public:
    static constexpr int INVALID_TIMERID = 0;

    Sched();
    ~Sched() override;

    /// Main thread. Both return the timer's id; `Schedule` also hands it to the callback.
    int DelayedCall(float delayS, Action callback);
    int Schedule(float delayS, Callback<void(int)> callback);

    /// Main thread. `Schedule` as work that a component can own (`Component::Own`).
    Ref<Cancellable> ScheduleWork(float delayS, Callback<void(int)> callback);

    /// Main thread. Ignores an id that is not pending.
    void RemoveTimer(int timerId) { wheel.Remove(timerId); }

    /// Any thread. Jobs run one at a time, in order, and must not wait for the main thread.
    void AsyncCall(Action job);

    /// Runs `work` on the worker, then `done` on the main thread: with `T()` when the work threw.
    template <class T>
    void AsyncCall(Callback<T()> work, Callback<void(T)> done) {
        AsyncCall([this, work = std::move(work), done = std::move(done)]() mutable {
            T result{};
            Guard(work.GetList(), [&] { result = work(); });
            CallOnMainThread([done = std::move(done), result = std::move(result)] {
                Guard(done.GetList(), [&] { done(result); });
            });
        });
    }

    /// Any thread. Runs `continuation` in the next per-frame pass, whatever time that takes.
    void CallOnMainThread(Action continuation);

    bool IsMainThread() const;

private:
    struct Threading;

    /// Logs what `call` throws, under the name of `callback`.
    static void Guard(const CallbackList& callback, const Action& call);

    void OnCreate() override;
    void OnDispose() override;
    void Update();
    void RunContinuations();
    void FinishJobs();

    TimeWheel wheel;
    std::unique_ptr<Threading> threading;
};
