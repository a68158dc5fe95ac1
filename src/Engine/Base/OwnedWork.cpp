#include "Engine/Base/OwnedWork.h"

#include <utility>

inline namespace Engine {

void OwnedWork::CancelAll() {
    // A cancelled tween's owner may own more from inside `Cancel`: that goes to the next list.
    for (const Ref<Cancellable>& each : std::exchange(work, {})) {
        each->Cancel();
    }
}

void OwnedWork::Adopt(Ref<Cancellable> started) {
    if (!started) {
        return;
    }
    if (closed) {
        started->Cancel();
        return;
    }
    // Trimming when full keeps the list as long as the work under way, at a constant cost a call.
    if (work.size() == work.capacity()) {
        std::erase_if(work, [](const Ref<Cancellable>& each) { return each->HasEnded(); });
    }
    work.push_back(std::move(started));
}

} // namespace Engine
