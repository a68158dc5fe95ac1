#pragma once

#include <cstddef>
#include <cstdint>

namespace Binding {

/// The room left on the native stack of the thread that runs the scripts. LuaJIT bounds its own
/// stack, but not the native one under it, where library functions, native code and the scripts
/// they call back can nest without end. Every way between scripts and native code asks here, so
/// that such a recursion ends in a Lua error while there is still room to raise it.
class NativeStack {
public:
    /// What one more step in may take: LuaJIT's parser alone takes up to 220 KB, and raising the
    /// error and tracing it back take some more.
    static constexpr std::size_t reserve = std::size_t{512} << 10;

    static constexpr const char* overflowText =
        "stack overflow: calls between scripts and native code are nested too deeply";

    /// Takes the bounds of the calling thread's stack, for calls on that thread.
    static void Measure();

    /// Always false on a thread that has not been measured.
    static bool IsNearlyFull() {
        return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < limit;
    }

private:
    static inline thread_local std::uintptr_t limit = 0;
};

} // namespace Binding
