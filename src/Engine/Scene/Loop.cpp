/*
 * Drives the application frame by frame, weaving the actions registered per stage together with
 * component phases, routines and posted actions in the fixed order of `RunFrame`. `Run` repeats
 * this at the target rate until an exit code is set or the frame limit is reached; `Shutdown` is a
 * separate call that tears everything down once. The state is shared and belongs to the main
 * thread, except for two parts that other threads reach: the posted actions, behind a mutex, and
 * the exit code, an atomic.
 */
#include "Engine/Scene/Loop.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Os/ThreadPool.h"
#include "Engine/Scene/ComponentSchedule.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

#include <array>
#include <chrono>
#include <mutex>
#include <thread>

inline namespace Engine {

namespace {

struct LoopState {
    // Sized by `Stage::Shutdown`, which therefore has to remain the last enumerator.
    std::array<Action, static_cast<std::size_t>(Stage::Shutdown) + 1> stages;
    std::mutex postedMutex;
    std::vector<Action> posted;
    int targetFrameRate = 60;
    bool focused = true;
    bool paused = false;
    bool quitHandled = false;
};

// Lies outside the range of a 32-bit `int`, so no exit code, negative ones included, can be
// mistaken for it.
constexpr std::int64_t notQuitting = std::numeric_limits<std::int64_t>::min();
std::atomic<std::int64_t> requestedExitCode = notQuitting;

Action& ActionsOf(Stage stage) {
    return Immortal<LoopState>().stages[static_cast<std::size_t>(stage)];
}

void RunStage(Stage stage) {
    // The loop walks this snapshot rather than the registered action, which a callback may change
    // through `Add` or `Remove`.
    const Action snapshot = ActionsOf(stage);
    for (const Ref<CallbackEntry>& entry : snapshot.GetList().GetEntries()) {
        Log::Guard([&] { static_cast<const Action::Entry&>(*entry).Invoke(); });
    }
}

void RunPosted() {
    auto& state = Immortal<LoopState>();
    // The queue is swapped out under the lock but run without it, because an action may call
    // `Post`, which takes the same non-recursive mutex. If the first of two queued actions posts a
    // third, two run now and the third in the next frame.
    std::unique_lock lock(state.postedMutex);
    const std::vector<Action> actions = std::exchange(state.posted, {});
    lock.unlock();
    for (const Action& action : actions) {
        Log::Guard(action);
    }
}

/// Reaches every component that is awake on an active object, enabled or not.
template <class Tell>
void TellComponents(Tell tell) {
    // Collected in full before the first call, since a callback may create, move or destroy
    // objects. Each handle is tested again when its turn comes.
    std::vector<Handle<Component>> components;
    for (const Ref<Scene>& scene : Scene::GetRunning()) {
        for (const SceneObject* root : scene->GetRoots()) {
            if (root->IsActiveInHierarchy()) {
                root->CollectComponentsInChildren(components);
            }
        }
    }
    for (const Handle<Component>& component : components) {
        if (component && component->IsAwake()) {
            Log::Guard([&] { tell(*component); });
        }
    }
}

} // namespace

void Loop::Add(Stage stage, const Action& action) {
    ActionsOf(stage) += action;
}

void Loop::Remove(Stage stage, const Action& action) {
    ActionsOf(stage) -= action;
}

void Loop::Post(Action action) {
    auto& state = Immortal<LoopState>();
    const std::lock_guard lock(state.postedMutex);
    state.posted.push_back(std::move(action));
}

void Loop::RunFrame() {
    Time::BeginFrame();
    RunStage(Stage::Input);
    RunPosted();
    // Each turn also delivers pending `Start` calls, so a component enabled in one fixed step is
    // started before the next.
    while (Time::NextFixedStep()) {
        ComponentSchedule::Run(Phase::FixedUpdate);
        RunStage(Stage::Physics);
    }
    ComponentSchedule::Run(Phase::Update);
    Routine::ResumeAfterUpdate();
    RunStage(Stage::Tweens);
    RunStage(Stage::Animation);
    ComponentSchedule::Run(Phase::LateUpdate);
    RunStage(Stage::Effects);
    RunStage(Stage::Layout);
    RunStage(Stage::Draw);
    Routine::ResumeAtEndOfFrame();
    RunStage(Stage::BeginGui);
    ComponentSchedule::Run(Phase::Gui);
    RunStage(Stage::EndGui);
    RunStage(Stage::ReadBack);
    RunStage(Stage::Present);
    Object::CollectDestroyed();
}

void Loop::Run(std::optional<int> frameLimit) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point due = Clock::now();
    // The exit code is tested before each frame, so a `Quit` before `Run` means that no frame
    // runs, as does a limit of 0.
    for (int frame = 0; !GetExitCode() && (!frameLimit || frame < *frameLimit); ++frame) {
        std::this_thread::sleep_until(due);
        RunFrame();
        // At 60 frames a second the step is about 16.7 ms. A frame due at 0 that ends at 10 ms
        // puts the next at 16.7 ms; one that ends at 40 ms puts it at 40 ms. When the condition
        // fails, `due` stays in the past and the sleep returns at once.
        if (const int rate = GetTargetFrameRate(); rate > 0 && !Time::HasFrameTime()) {
            // A late frame moves the schedule instead of being made up for.
            due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        }
    }
}

void Loop::Quit(int exitCode) {
    std::int64_t expected = notQuitting;
    // Succeeds only while no code is set: after `Quit(2)`, a `Quit(0)` changes nothing.
    requestedExitCode.compare_exchange_strong(expected, exitCode);
}

std::optional<int> Loop::GetExitCode() {
    const std::int64_t code = requestedExitCode;
    return code == notQuitting ? std::nullopt : std::optional(static_cast<int>(code));
}

void Loop::Shutdown() {
    // Set before any handler runs, so a quit handler that calls `Shutdown` returns here instead of
    // recursing.
    if (std::exchange(Immortal<LoopState>().quitHandled, true)) {
        return;
    }
    // The order matters: quit handlers still find every object, destroy handlers still find the
    // systems, and the systems end after both. The last collection takes what the shutdown actions
    // destroyed.
    TellComponents([](Component& component) { component.OnApplicationQuit(); });
    Scene::DestroyEverything();
    RunStage(Stage::Shutdown);
    ThreadPool::StopAll();
    Object::CollectDestroyed();
}

void Loop::SetFocused(bool focused) {
    // The new value is stored before the callbacks, so `IsFocused` already agrees with what they
    // are told.
    if (std::exchange(Immortal<LoopState>().focused, focused) != focused) {
        TellComponents([focused](Component& component) { component.OnApplicationFocus(focused); });
    }
}

bool Loop::IsFocused() {
    return Immortal<LoopState>().focused;
}

void Loop::SetPaused(bool paused) {
    if (std::exchange(Immortal<LoopState>().paused, paused) != paused) {
        TellComponents([paused](Component& component) { component.OnApplicationPause(paused); });
    }
}

void Loop::SetTargetFrameRate(int rate) {
    Immortal<LoopState>().targetFrameRate = rate;
}

int Loop::GetTargetFrameRate() {
    return Immortal<LoopState>().targetFrameRate;
}

} // namespace Engine
