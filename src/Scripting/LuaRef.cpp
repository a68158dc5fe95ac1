/*
 * Keeps Lua values alive for native code in registry slots, through a link that the references
 * share. A slot dropped on the main thread is freed at once; elsewhere it is only queued under the
 * mutex, and the next reference made, or a collection, frees it.
 */
#include "Scripting/LuaRef.h"

#include "Scripting/LuaState.h"

#include <lua.hpp>

void LuaLink::ReleaseDropped(lua_State* L) {
    const std::lock_guard lock(mutex);
    for (const int reference : dropped) {
        luaL_unref(L, LUA_REGISTRYINDEX, reference);
        --held;
    }
    dropped.clear();
}

LuaRef::LuaRef(lua_State* L, int index)
    : link(LuaState::Main()->GetLink()), address(lua_topointer(L, index)) {
    // Frees the queued slots first, so that `luaL_ref` can hand them out again.
    link->ReleaseDropped(L);
    lua_pushvalue(L, index);
    reference = luaL_ref(L, LUA_REGISTRYINDEX);
    ++link->held;
}

LuaRef::~LuaRef() {
    LuaLink& shared = *link.Get();
    // The main thread alone writes `state`, so another thread must not even read it.
    if (lua_State* const L =
            std::this_thread::get_id() == shared.mainThread ? shared.state : nullptr) {
        luaL_unref(L, LUA_REGISTRYINDEX, reference);
        --shared.held;
        return;
    }
    const std::lock_guard lock(shared.mutex);
    shared.dropped.push_back(reference);
}

void LuaRef::Push(lua_State* L) const {
    if (GetState()) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
    } else {
        lua_pushnil(L);
    }
}
