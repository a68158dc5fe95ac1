#pragma once

#include "Engine/Base/Ref.h"

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct lua_State;

/// What the references into one Lua state share; it outlives the state.
class LuaLink final : public RefCounted {
public:
    /// Main thread.
    explicit LuaLink(lua_State* state) : state(state), mainThread(std::this_thread::get_id()) {}

    /// The state's main coroutine; null once it has closed. Main thread.
    lua_State* GetState() const { return state; }
    void Close() { state = nullptr; }

    /// Main thread. Gives the references that were dropped back to the state.
    void ReleaseDropped(lua_State* L);
    int CountHeld() const { return held; }

private:
    friend class LuaRef;

    lua_State* state;
    const std::thread::id mainThread;
    int held = 0;
    std::mutex mutex;
    std::vector<int> dropped;
};

/// Keeps a Lua value alive for native code. Made and used on the main thread; it may be dropped on
/// any thread, and after its state has closed. Dropped on the main thread, it lets go of the value
/// at once, so that a collection in the same frame finds it; elsewhere, at the next reference made
/// or the next `ReleaseDropped`.
class LuaRef final : public RefCounted {
public:
    LuaRef(lua_State* L, int index);
    LuaRef(const LuaRef&) = delete;
    ~LuaRef() override;

    /// Null once the state has closed.
    lua_State* GetState() const { return link.Get()->GetState(); }

    /// Pushes nil when the value's state has closed.
    void Push(lua_State* L) const;

    /// Whether both hold the same table or function.
    bool IsSame(const LuaRef& other) const {
        return link == other.link && address == other.address;
    }
    /// Alike for the same table or function.
    std::size_t Hash() const { return std::hash<const void*>()(address); }

    std::string ToString() const override { return "Lua value"; }

private:
    Ref<LuaLink> link;
    const void* address;
    int reference;
};
