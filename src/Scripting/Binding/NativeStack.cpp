/*
 * Asks pthreads for the calling thread's stack bounds and stores the address below which
 * IsNearlyFull answers true.
 */
#include "Scripting/Binding/NativeStack.h"

#include <pthread.h>

#include <algorithm>

namespace Binding {

void NativeStack::Measure() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) {
        return;
    }
    void* lowest = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    // A stack of 8 MB keeps the full 512 KB reserve; one of 1 MB keeps a quarter, 256 KB.
    limit = reinterpret_cast<std::uintptr_t>(lowest) + std::min(reserve, size / 4);
}

} // namespace Binding
