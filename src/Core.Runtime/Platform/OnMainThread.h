#pragma once

#include "Core.Runtime/Frame/MainThreadActionQueue.h"

/// Makes a handler fit for a service that answers on any thread: calling the result queues a call
/// of `handler` on the main thread, with copies of the arguments.
template <class Handler>
auto OnMainThread(Handler handler) {
    return [handler = std::move(handler)](auto... arguments) {
        MainThreadActionQueue::Add(
            [handler, ... arguments = std::move(arguments)] { handler(arguments...); });
    };
}
