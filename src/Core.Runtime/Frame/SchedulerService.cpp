#include "Core.Runtime/Frame/SchedulerService.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/ScopeExit.h"

#include <algorithm>
#include <vector>

namespace {

/// Removal leaves a gap, so that a pass under way keeps its place.
class ActionList {
public:
    ActionList() { actions.reserve(64); }

    void Add(const Action& action) { actions.push_back(action); }

    void Remove(const Action& action) {
        if (const auto found = std::ranges::find(actions, action); found != actions.end()) {
            std::exchange(*found, nullptr);
        }
    }

    void Clear() {
        // The old entries die after the change: a target's destructor may use the list.
        std::exchange(actions, std::vector<Action>(actions.size()));
    }

    void Run() {
        if (passes == 0) {
            std::erase_if(actions, [](const Action& action) { return !action; });
        }
        ++passes;
        const ScopeExit endPass([this] { --passes; });
        for (std::size_t i = 0, count = actions.size(); i < count; ++i) {
            actions[i]();
        }
    }

private:
    std::vector<Action> actions;
    int passes = 0;
};

struct Lists {
    ActionList update;
    ActionList lateUpdate;
    ActionList fixedUpdate;
};

Lists& All() {
    return Immortal<Lists>();
}

} // namespace

void SchedulerService::AddUpdate(const Action& callback) {
    All().update.Add(callback);
}

void SchedulerService::AddLateUpdate(const Action& callback) {
    All().lateUpdate.Add(callback);
}

void SchedulerService::AddFixedUpdate(const Action& callback) {
    All().fixedUpdate.Add(callback);
}

void SchedulerService::RemoveUpdate(const Action& callback) {
    All().update.Remove(callback);
}

void SchedulerService::RemoveLateUpdate(const Action& callback) {
    All().lateUpdate.Remove(callback);
}

void SchedulerService::RemoveFixedUpdate(const Action& callback) {
    All().fixedUpdate.Remove(callback);
}

void SchedulerService::OnUpdate() {
    All().update.Run();
}

void SchedulerService::OnLateUpdate() {
    All().lateUpdate.Run();
}

void SchedulerService::OnFixedUpdate() {
    All().fixedUpdate.Run();
}

void SchedulerService::Clear() {
    All().update.Clear();
    All().lateUpdate.Clear();
    All().fixedUpdate.Clear();
}
