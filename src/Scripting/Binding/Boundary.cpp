#include "Scripting/Binding/Boundary.h"

#include "Scripting/Binding/Box.h"
#include "Scripting/Binding/Catalogue.h"
#include "Scripting/Binding/Dispatch.h"
#include "Scripting/Binding/NativeStack.h"
#include "Scripting/Binding/Spread.h"

namespace Binding {

namespace {

/// Its address is the first upvalue of an accessor; the variable's name is the second.
char accessorMark;

/// A missing object is named by the call that needed it: "...: TableView.ReloadData".
void PushNullReference(lua_State* L, const std::exception& error, lua_CFunction function) {
    const FunctionEntry* const entry = FindRunningFunction(L, function);
    if (!entry) {
        lua_pushstring(L, error.what());
        return;
    }
    const std::string_view path = entry->scope->path;
    const std::string_view owner = path.substr(path.rfind('.') + 1);
    lua_pushfstring(L, "%s : %s%s%s", error.what(), std::string(owner).c_str(),
                    owner.empty() ? "" : ".", entry->name);
}

/// Leaves the text on the stack; returns the position of the argument at fault, or 0.
[[gnu::cold, gnu::noinline]] int Explain(lua_State* L, const std::exception& error,
                                         lua_CFunction function) {
    const auto* const argument = dynamic_cast<const ArgumentError*>(&error);
    if (lua_touserdata(L, lua_upvalueindex(1)) == &accessorMark) {
        if (!FindObject<RefCounted>(L, 1)) {
            lua_pushfstring(L, "attempt to index %s on a nil value", GetAccessorName(L));
            return 0;
        }
        if (argument) {
            lua_pushfstring(L, "bad value for '%s' (%s)", GetAccessorName(L), error.what());
            return 0;
        }
    }
    if (dynamic_cast<const NullReferenceError*>(&error)) {
        PushNullReference(L, error, function);
        return 0;
    }
    lua_pushstring(L, error.what());
    return argument ? argument->index : 0;
}

int AddTraceback(lua_State* L);

/// The error handler has to report the overflow, and a finalizer that did not run would leak what
/// it releases.
[[gnu::cold, gnu::noinline]] bool MustRunAnyway(lua_State* L, lua_CFunction function) {
    if (function == &AddTraceback) {
        return true;
    }
    if (!lua_getmetatable(L, 1)) {
        return false;
    }
    lua_pushliteral(L, "__gc");
    lua_rawget(L, -2);
    const bool isFinalizer = lua_tocfunction(L, -1) == function;
    lua_pop(L, 2);
    return isFinalizer;
}

int Guard(lua_State* L, lua_CFunction function) {
    if (NativeStack::IsNearlyFull() && !MustRunAnyway(L, function)) [[unlikely]] {
        return luaL_error(L, "%s", NativeStack::overflowText);
    }
    int position = 0;
    try {
        return function(L);
    } catch (const std::exception& error) {
        position = Explain(L, error, function);
    }
    // Raised outside the handler, which has to end before the stack unwinds again.
    if (position == 0) {
        return lua_error(L);
    }
    return FindUnpackingEntry(L) ? RaiseUnpackedArgumentError(L, position)
                                 : luaL_argerror(L, position, lua_tostring(L, -1));
}

int AddTraceback(lua_State* L) {
    if (!lua_isstring(L, 1) && !(luaL_callmeta(L, 1, "__tostring") && lua_isstring(L, -1))) {
        lua_pushfstring(L, "(the error is a %s value)", luaL_typename(L, 1));
    }
    // An error that has come through native code already carries the longest traceback.
    if (const std::string_view text = ReadText(L, -1);
        text.find("\nstack traceback:") == text.npos) {
        luaL_traceback(L, L, text.data(), 1);
    }
    return 1;
}

} // namespace

void InstallBoundary(lua_State* L) {
    NativeStack::Measure();
    for (int slot = 1; slot < static_cast<int>(Slot::End); ++slot) {
        lua_pushboolean(L, false);
        StoreInSlot(L, static_cast<Slot>(slot));
    }
    lua_pushlightuserdata(L, reinterpret_cast<void*>(&Guard));
    luaJIT_setmode(L, -1, LUAJIT_MODE_WRAPCFUNC | LUAJIT_MODE_ON);
    lua_pop(L, 1);
    lua_pushcfunction(L, &AddTraceback);
    StoreInSlot(L, Slot::ErrorHandler);
}

void PushAccessor(lua_State* L, lua_CFunction accessor, std::string_view name) {
    lua_pushlightuserdata(L, &accessorMark);
    PushText(L, name);
    lua_pushcclosure(L, accessor, 2);
}

const char* GetAccessorName(lua_State* L) {
    return lua_tostring(L, lua_upvalueindex(2));
}

} // namespace Binding
