/*
 * Records what is published in the Lua state and builds from it the metatables that handles use.
 * `ScopeOf` makes a class's scope, links it to that of its base, made in the same way if need be,
 * and files it in `index`. When an object is pushed, `ClassOf` picks the class for its native
 * type, and `PushMetatable` builds that class's metatable on first use. Lua tables are kept
 * through registry references.
 */
#include "Scripting/Binding/Catalogue.h"

#include "Scripting/Binding/Boundary.h"
#include "Scripting/Binding/LuaCall.h"
#include "Scripting/Binding/Spread.h"
#include "Scripting/LuaState.h"

namespace Binding {

namespace {

void PushClassesField(lua_State* L, const char* name) {
    PushSlot(L, Slot::Classes);
    lua_getfield(L, -1, name);
    lua_replace(L, -2);
}

void SetAccessor(lua_State* L, int table, const char* name, Native accessor) {
    // An accessor that is missing hides the base's too.
    if (!accessor.call) {
        lua_pushnil(L);
    } else if (IsVectorSetter(accessor)) {
        PushUnpackingSetter(L, accessor, name);
    } else {
        PushAccessor(L, accessor.call, name);
    }
    lua_setfield(L, table, name);
}

/// Enters the scope's instance members into the three tables on top of the stack.
void Flatten(lua_State* L, const Scope& scope) {
    // The caller pushed methods, getters and setters in that order: with the setters at 9, the
    // getters are at 8 and the methods at 7. These absolute positions stay right while values are
    // pushed on top.
    const int setters = lua_gettop(L);
    const int getters = setters - 1;
    const int methods = setters - 2;
    for (const FunctionEntry& function : scope.functions) {
        if (function.name != std::string_view("New")) {
            PushReference(L, function.reference);
            lua_setfield(L, methods, function.name);
        }
    }
    for (const VariableEntry& variable : scope.variables) {
        if (!variable.isStatic) {
            SetAccessor(L, getters, variable.name, variable.getter);
            SetAccessor(L, setters, variable.name, variable.setter);
        }
    }
}

} // namespace

Catalogue& Catalogue::Get() {
    return LuaState::Main()->GetCatalogue();
}

const Scope* Catalogue::Find(const ClassInfo& info) const {
    const auto found = index.find(&info);
    return found == index.end() ? nullptr : found->second;
}

const Scope* Catalogue::Find(const EnumInfo& info) const {
    const auto found = index.find(&info);
    return found == index.end() ? nullptr : found->second;
}

Scope& Catalogue::ScopeOf(lua_State* L, ClassInfo& info) {
    if (const auto found = index.find(&info); found != index.end()) {
        return *found->second;
    }
    Scope& scope = AddScope(L, Scope::Kind::Class);
    scope.info = &info;
    // Filed before the base is linked and before `publishOnDemand` runs, so that naming this class
    // from there finds the scope and does not make a second one.
    index[&info] = &scope;
    // The new class may be a closer match for native types already looked up.
    classesByNativeType.clear();
    LinkToBase(L, scope);

    PushSlot(L, Slot::ClassTables);
    PushReference(L, scope.table);
    lua_pushlightuserdata(L, &info);
    lua_rawset(L, -3);
    lua_pop(L, 1);

    if (info.publishOnDemand) {
        info.publishOnDemand(L);
    }
    return scope;
}

Scope& Catalogue::ScopeOfTable(lua_State* L, int at, std::string path) {
    if (const auto found = index.find(lua_topointer(L, at)); found != index.end()) {
        return *found->second;
    }
    lua_pushvalue(L, at);
    return Enter(L, {.kind = Scope::Kind::Module, .path = std::move(path)});
}

Scope& Catalogue::AddScope(lua_State* L, Scope::Kind kind) {
    LuaCall call(L);
    PushClassesField(L, "NewClass");
    call.Run(0, 2);
    // `NewClass` leaves the table and then the statics. `luaL_ref` pops the statics, and `Enter`
    // takes the table that is then on top.
    const int statics = luaL_ref(L, LUA_REGISTRYINDEX);
    return Enter(L, {.kind = kind, .statics = statics});
}

void Catalogue::AddEnum(Scope& scope, const EnumInfo& info) {
    scope.enumInfo = &info;
    index[&info] = &scope;
}

/// Pops the scope's table.
Scope& Catalogue::Enter(lua_State* L, Scope scope) {
    const void* const address = lua_topointer(L, -1);
    scope.table = luaL_ref(L, LUA_REGISTRYINDEX);
    // A deque does not move its elements when it grows at the end, so the pointers in `index` stay
    // valid.
    return *(index[address] = &scopes.emplace_back(std::move(scope)));
}

void Catalogue::LinkToBase(lua_State* L, const Scope& scope) {
    if (!scope.info->base) {
        return;
    }
    const Scope& base = ScopeOf(L, *scope.info->base);
    PushReference(L, scope.statics);
    PushReference(L, base.statics);
    lua_setfield(L, -2, "base");
    lua_pop(L, 1);
}

ClassInfo& Catalogue::ClassOf(const RefCounted& object) {
    ClassInfo*& known = classesByNativeType[&typeid(object)];
    if (!known) {
        known = &classOf<RefCounted>;
        for (const Scope& scope : scopes) {
            if (scope.info && scope.info->isInstance(&object)) {
                // Tracing fills in `depth`, so it has to come before the comparison. For an
                // instance of classes at depths 1 and 3, the one at 3 wins; at equal depth the
                // earlier scope stays.
                scope.info->TraceLineage();
                known = scope.info->depth > known->depth ? scope.info : known;
            }
        }
    }
    return *known;
}

void Catalogue::PushMetatable(lua_State* L, ClassInfo& info) {
    Scope& scope = ScopeOf(L, info);
    if (scope.metatable == LUA_NOREF) {
        BuildMetatable(L, scope);
    }
    PushReference(L, scope.metatable);
}

void Catalogue::BuildMetatable(lua_State* L, Scope& scope) {
    ClassInfo& info = *scope.info;
    info.TraceLineage();

    LuaCall call(L);
    PushClassesField(L, "NewMetatable");
    PushReference(L, scope.statics);
    PushText(L, info.GetName());
    info.sceneOwned ? lua_pushnil(L) : lua_pushcfunction(L, &ReleaseBox);
    for (int table = 0; table < 3; ++table) {
        lua_newtable(L);
    }
    // Root first, so that a derived class's entry overwrites its base's of the same name; a depth
    // of 2 gives three passes. `Find` has a scope for each ancestor, because `ScopeOf` made them
    // along with this one.
    for (const ClassInfo* ancestor : std::span(info.lineage, info.depth + 1)) {
        Flatten(L, *Find(*ancestor));
    }
    call.Run(6, 1);
    scope.metatable = luaL_ref(L, LUA_REGISTRYINDEX);
}

} // namespace Binding
