/*
 * Keeps the one open Lua state, loads scripts into it and carries calls, arguments and tables from
 * native code to Lua. Path lookups, script code and table writes run through a `LuaCall`, and a
 * first result is then taken from the top of the stack. Construction publishes the state and its
 * link before `Open` runs, because code reached from there may look them up; closing withdraws
 * both before Lua finalizes what is left.
 */
#include "Scripting/LuaState.h"

#include "Engine/Base/Log.h"
#include "Engine/Content/AssetSource.h"
#include "Engine/Os/Files.h"
#include "Scripting/Binding/Boundary.h"
#include "Scripting/Binding/Catalogue.h"
#include "Scripting/Binding/LibraryGuard.h"
#include "Scripting/Binding/LuaCall.h"
#include "Scripting/Binding/Runtime.h"
#include "Scripting/ScriptError.h"

#include <algorithm>

using namespace Binding;

namespace {

LuaState* mainState = nullptr;

int Print(lua_State* L) {
    std::string line;
    for (int index = 1, count = lua_gettop(L); index <= count; ++index) {
        // Looked up for each value, so a `tostring` that a script has replaced is honoured, even
        // one that returns nil.
        lua_getglobal(L, "tostring");
        lua_pushvalue(L, index);
        lua_call(L, 1, 1);
        line += index > 1 ? "\t" : "";
        line += lua_isnil(L, -1) ? "nil" : ReadText(L, -1);
        lua_pop(L, 1);
    }
    Log::Write(LogType::Message, line);
    return 0;
}

/// Takes a dotted path. A function of its own, because an `__index` on the way may raise.
int Resolve(lua_State* L) {
    std::string_view path = ReadText(L, 1);
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    // "Logic.Guide.Open" reads "Logic" from the global table, "Guide" from that table and "Open"
    // from the next, and gives the last value whatever its type. A value on the way that is not a
    // table ends the walk without a result, which the caller, asking for one, receives as nil.
    while (lua_istable(L, -1)) {
        const std::size_t dot = path.find('.');
        PushText(L, path.substr(0, dot));
        lua_gettable(L, -2);
        if (dot == std::string_view::npos) {
            return 1;
        }
        path.remove_prefix(dot + 1);
    }
    return 0;
}

void PushResolved(lua_State* L, LuaCall& call, std::string_view path) {
    PushSlot(L, Slot::Resolver);
    PushText(L, path);
    call.Run(1, 1);
}

/// A bundle unloaded with its objects takes its assets from the scripts: what they alone held ends.
void LetScriptsGoOf(const Ref<Object>& asset) {
    if (mainState) {
        LetGoOf(mainState->Get(), *asset);
    }
}

void ReportMissing(std::string_view path) {
    Log::Warning("Lua function {} does not exist", path);
}

/// Calls the value on top of the stack, if it is a function.
std::optional<Variant> CallTop(lua_State* L, LuaCall& call, std::span<const Variant> arguments) {
    // A table with a `__call` does not count as a function here.
    if (!lua_isfunction(L, -1)) {
        return std::nullopt;
    }
    for (const Variant& argument : arguments) {
        PushVariant(L, argument);
    }
    call.Run(static_cast<int>(arguments.size()), 1);
    return ReadVariant(L, lua_gettop(L));
}

// Reaches `StoreItems` by address as light userdata, so it must live until the run ends; both
// callers keep it in a local variable.
struct ItemsToStore {
    std::span<const Variant> items;
    int firstKey;
};

/// Takes a table, or nil for a new one, and the items; gives the table.
int StoreItems(lua_State* L) {
    if (lua_isnil(L, 1)) {
        lua_newtable(L);
        lua_replace(L, 1);
    }
    luaL_checktype(L, 1, LUA_TTABLE);
    const auto& store = *static_cast<const ItemsToStore*>(lua_touserdata(L, 2));
    for (std::size_t position = 0; position < store.items.size(); ++position) {
        PushVariant(L, store.items[position]);
        lua_rawseti(L, 1, store.firstKey + static_cast<int>(position));
    }
    lua_settop(L, 1);
    return 1;
}

void PushStoreItems(lua_State* L, ItemsToStore& store) {
    lua_pushcfunction(L, &StoreItems);
    // The caller has just pushed the table or nil. The function goes beneath it, which gives the
    // order function, table, items that `Run(2, ...)` calls with.
    lua_insert(L, -2);
    lua_pushlightuserdata(L, &store);
}

} // namespace

LuaState::LuaState() : catalogue(std::make_unique<Catalogue>()) {
    if (mainState) {
        throw std::logic_error("a Lua state is already open");
    }
    state = luaL_newstate();
    if (!state) {
        throw std::bad_alloc();
    }
    // A `LuaRef` takes its link from `Main()`, and `FindModule` loads through `mainState`.
    link = MakeRef<LuaLink>(state);
    mainState = this;
    AssetSource::forgotten += &LetScriptsGoOf;
    try {
        InstallBoundary(state);
        LuaCall call(state);
        lua_pushcfunction(state, &Open);
        call.Run(0, 0);
    } catch (const std::exception&) {
        // The destructor does not run when the constructor throws, so the subscription, the
        // pointer and the state are undone here.
        AssetSource::forgotten -= &LetScriptsGoOf;
        mainState = nullptr;
        lua_close(state);
        throw;
    }
}

LuaState::~LuaState() {
    // Closing finalizes handles, and their objects' destructors must find the state gone.
    AssetSource::forgotten -= &LetScriptsGoOf;
    mainState = nullptr;
    // A `LuaRef` that a finalizer destroys from here on sees a null state and queues its slot
    // instead of calling `luaL_unref` on a closing state.
    link->Close();
    lua_close(state);
}

LuaState* LuaState::Main() {
    return mainState;
}

int LuaState::Open(lua_State* L) {
    luaL_openlibs(L);
    GuardLibrary(L);
    lua_register(L, "print", &Print);
    lua_pushcfunction(L, &Resolve);
    StoreInSlot(L, Slot::Resolver);
    OpenRuntime(L);

    LuaCall call(L);
    LoadBuiltin(L, "Lua/Sandbox.lua");
    // The sandbox script receives `FindModule` as its argument, and its one result is kept for
    // `Slot::Ffi`.
    lua_pushcfunction(L, &FindModule);
    call.Run(1, 1);
    StoreInSlot(L, Slot::Ffi);
    return 0;
}

int LuaState::FindModule(lua_State* L) {
    std::string name(ReadText(L, 1));
    std::ranges::replace(name, '.', '/');
    name += ".lua";
    if (!mainState->Load(L, name)) {
        // By Lua's convention a searcher that finds nothing returns a string, which `require` adds
        // to its error message.
        PushText(L, fmt::format("\n\tno script '{}'", name));
    }
    return 1;
}

bool LuaState::Load(lua_State* L, std::string_view name) const {
    const std::string path = fmt::format("{}/{}", scriptDirectory, name);
    if (!Files::StaysInside(name) || !Files::Exists(path)) {
        return false;
    }
    LoadSource(L, Files::Read(path), fmt::format("@{}", name));
    return true;
}

void LuaState::DoFile(std::string_view name) {
    LuaCall call(state);
    if (!Load(state, name)) {
        throw ScriptError(fmt::format("cannot find the script {} in {}", name, scriptDirectory));
    }
    call.Run(0, 0);
}

Variant LuaState::DoString(std::string_view source, const std::string& chunkName) {
    LuaCall call(state);
    LoadSource(state, source, chunkName);
    call.Run(0, 1);
    return ReadVariant(state, lua_gettop(state));
}

std::optional<Variant> LuaState::Call(std::string_view path, std::span<const Variant> arguments) {
    std::optional<Variant> result = CallIfDefined(path, arguments);
    // Empty only when no function was found: a function that returns nothing still gives a
    // `Variant`, made from nil.
    if (!result) {
        ReportMissing(path);
    }
    return result;
}

std::optional<Variant> LuaState::CallIfDefined(std::string_view path,
                                               std::span<const Variant> arguments) {
    LuaCall call(state);
    PushResolved(state, call, path);
    return CallTop(state, call, arguments);
}

Ref<LuaRef> LuaState::FindFunction(std::string_view path) {
    LuaCall call(state);
    PushResolved(state, call, path);
    if (!lua_isfunction(state, -1)) {
        ReportMissing(path);
        return nullptr;
    }
    return MakeRef<LuaRef>(state, lua_gettop(state));
}

std::optional<Variant> LuaState::Call(const LuaRef& function, std::span<const Variant> arguments) {
    lua_State* const L = function.GetState();
    if (!L) {
        return std::nullopt;
    }
    LuaCall call(L);
    function.Push(L);
    return CallTop(L, call, arguments);
}

Ref<LuaRef> LuaState::NewTable(std::span<const Variant> items, int firstKey) {
    ItemsToStore store{items, firstKey};
    LuaCall call(state);
    // Nil makes `StoreItems` create the table itself, so the allocation too happens inside the
    // protected run.
    lua_pushnil(state);
    PushStoreItems(state, store);
    call.Run(2, 1);
    return MakeRef<LuaRef>(state, call.GetFirstResult());
}

void LuaState::SetItems(const LuaRef& table, std::span<const Variant> items, int firstKey) {
    if (lua_State* const L = table.GetState()) {
        ItemsToStore store{items, firstKey};
        LuaCall call(L);
        table.Push(L);
        PushStoreItems(L, store);
        call.Run(2, 0);
    }
}

void LuaState::CallGlobalHook(std::string_view name, std::span<const Variant> arguments) {
    LuaCall call(state);
    PushText(state, name);
    lua_rawget(state, LUA_GLOBALSINDEX);
    CallTop(state, call, arguments);
}

void LuaState::CollectGarbage() {
    // The first round frees handles, whose objects drop callbacks, whose functions the second
    // frees.
    for (int round = 0; round < 2; ++round) {
        LuaCall call(state);
        // A `__gc` may raise, so the collection runs as a protected function. `lua_gc` gives 0 for
        // it, which doubles as the number of results.
        lua_pushcfunction(state, [](lua_State* L) { return lua_gc(L, LUA_GCCOLLECT, 0); });
        call.Run(0, 0);
        // Frees the slots that other threads have queued, so that the second round can collect
        // their values.
        link->ReleaseDropped(state);
    }
}
