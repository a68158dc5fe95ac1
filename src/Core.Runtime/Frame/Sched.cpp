#include "Core.Runtime/Frame/Sched.h"

#include "Core.Runtime/Frame/SchedulerService.h"
#include "Engine/Base/Log.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Os/ThreadPool.h"
#include "Engine/Scene/Time.h"

#include <future>

namespace {

/// Truncates. NaN gives 0, and the ceiling lies beyond what the wheel spans.
std::int64_t ToMilliseconds(float seconds) {
    return static_cast<std::int64_t>(Clamp(seconds * 1000, 0.0f, 1e12f));
}

void RunAndReport(std::string_view heading, const CallbackList& callback, const Action& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{0}{1}{2} \n{2}", heading, callback.ToString(), error.what());
    }
}

} // namespace

struct Sched::Threading {
    const std::thread::id mainThread = std::this_thread::get_id();

    std::mutex continuationsMutex;
    std::vector<Action> continuations;

    /// A job has come since `FinishJobs` last looked.
    std::atomic<bool> jobsAdded = false;

    /// Last, so that its thread ends before anything that it uses.
    ThreadPool worker{1};
};

Sched::Sched() : threading(std::make_unique<Threading>()) {}

Sched::~Sched() {
    threading->worker.Stop();
}

int Sched::DelayedCall(float delayS, Action callback) {
    return wheel.Add(ToMilliseconds(delayS), std::move(callback));
}

int Sched::Schedule(float delayS, Callback<void(int)> callback) {
    return wheel.Add(ToMilliseconds(delayS), std::move(callback));
}

namespace {

/// A pending timer of the wheel, as work that can be owned.
class PendingTimer final : public Cancellable {
public:
    void Cancel() override {
        if (!std::exchange(ended, true) && Sched::IsCreated()) {
            Sched::Instance()->RemoveTimer(id);
        }
    }
    bool HasEnded() const override { return ended; }

    int id = Sched::INVALID_TIMERID;
    bool ended = false;
};

} // namespace

Ref<Cancellable> Sched::ScheduleWork(float delayS, Callback<void(int)> callback) {
    const Ref<PendingTimer> timer = MakeRef<PendingTimer>();
    timer->id = Schedule(delayS, [timer, callback = std::move(callback)](int id) {
        timer->ended = true;
        callback(id);
    });
    return timer;
}

void Sched::AsyncCall(Action job) {
    threading->worker.Run([job = std::move(job)](const std::stop_token&) {
        RunAndReport("Exception Async Call :", job.GetList(), job);
    });
    threading->jobsAdded = true;
}

void Sched::CallOnMainThread(Action continuation) {
    const std::lock_guard lock(threading->continuationsMutex);
    threading->continuations.push_back(std::move(continuation));
}

bool Sched::IsMainThread() const {
    return std::this_thread::get_id() == threading->mainThread;
}

void Sched::Guard(const CallbackList& callback, const Action& call) {
    RunAndReport("Exception Call :", callback, call);
}

void Sched::OnCreate() {
    SchedulerService::AddUpdate({this, &Sched::Update});
}

void Sched::OnDispose() {
    SchedulerService::RemoveUpdate({this, &Sched::Update});
    FinishJobs();
    RunContinuations();
    // The continuations may have added jobs and timers of their own.
    FinishJobs();
    wheel.Clear();
}

void Sched::Update() {
    wheel.Tick(Time::GetUnscaledDeltaTime());
    RunContinuations();
}

void Sched::RunContinuations() {
    std::vector<Action> ready;
    {
        const std::lock_guard lock(threading->continuationsMutex);
        ready.swap(threading->continuations);
    }
    for (const Action& continuation : ready) {
        Guard(continuation.GetList(), continuation);
    }
}

void Sched::FinishJobs() {
    // Jobs run in order, so all are done when one more has come and gone, unless they added others.
    while (threading->jobsAdded.exchange(false)) {
        auto marker = std::make_shared<std::promise<void>>();
        const std::future<void> gone = marker->get_future();
        threading->worker.Run(
            [marker = std::move(marker)](const std::stop_token&) { marker->set_value(); });
        gone.wait();
    }
    threading->worker.Stop();
}
