/*
 * Moves actions from the threads that add them to the caller of `Process`. The lock covers only
 * the moves in and out, so a running action may itself call `Add` or `Process`.
 */
#include "Core.Runtime/Frame/MainThreadActionQueue.h"

#include "Core.Runtime/Frame/ProfilerTools.h"
#include "Engine/Base/Immortal.h"

#include <deque>
#include <mutex>
#include <optional>

namespace {

/// Places count from the first action ever added, so they hold when an action drains the queue
/// itself.
class Queue {
public:
    void Push(Action action) {
        const std::lock_guard lock(mutex);
        actions.push_back(std::move(action));
    }

    std::uint64_t GetEnd() {
        const std::lock_guard lock(mutex);
        // With 5 taken and 3 waiting this is 8: the pass may take places 5 to 7, and later
        // additions stay out of it.
        return taken + actions.size();
    }

    std::optional<Action> TakeBefore(std::uint64_t end) {
        const std::lock_guard lock(mutex);
        // A nested `Process` may have gone past `end`. Below it, the queue cannot be empty.
        if (taken >= end) {
            return std::nullopt;
        }
        ++taken;
        Action oldest = std::move(actions.front());
        actions.pop_front();
        return oldest;
    }

private:
    std::mutex mutex;
    std::deque<Action> actions;
    std::uint64_t taken = 0;
};

} // namespace

void MainThreadActionQueue::Add(Action action) {
    Immortal<Queue>().Push(std::move(action));
}

void MainThreadActionQueue::Process() {
    Queue& queue = Immortal<Queue>();
    const std::uint64_t end = queue.GetEnd();
    const std::int64_t start = ProfilerTools::FrameElapsedMS();
    while (const std::optional<Action> action = queue.TakeBefore(end)) {
        (*action)();
        if (ProfilerTools::CheckCostTimeOverflow(start, ProfilerTools::kMainThreadQueueCPUTimeMS)) {
            break;
        }
    }
}
