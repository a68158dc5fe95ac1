/*
 * Keeps callbacks until Complete runs them together; one that comes after completion is posted to
 * the loop, so OnCompleted itself never calls back.
 */
#include "Engine/Scene/AsyncOperation.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Loop.h"

inline namespace Engine {

void AsyncOperation::OnCompleted(const Completed& callback) {
    if (done) {
        Loop::Post({this, [this, callback] { callback(Ref<AsyncOperation>(this)); }});
    } else {
        completed += callback;
    }
}

void AsyncOperation::Complete() {
    done = true;
    // Emptied before the call, so the operation no longer holds the callbacks while they run.
    Log::Guard([this] { std::exchange(completed, nullptr)(Ref<AsyncOperation>(this)); });
}

} // namespace Engine
