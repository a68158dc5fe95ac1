/*
 * Fills Lua tables with native functions, variables, constants and nested tables, and keeps a
 * Scope record beside each table. A Module finds or creates the scope for a table through the
 * Catalogue, and the ScopeWriter methods then add members to the record and, through Store or
 * StoreStatic, to Lua. Publishing a class links its scope to the base, puts its table under a name
 * and only then adds the shared metamethods. The helpers keep the Lua stack balanced: what one
 * pushes, another pops.
 */
#include "Scripting/Binding/Module.h"

#include "Scripting/Binding/Catalogue.h"
#include "Scripting/Binding/Dispatch.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

namespace Binding {

void RequireListedCallback(const Type& type, const void* key, const char* name) {
    if (!type.ListsCallback(key)) {
        throw std::logic_error(fmt::format(
            "{}.{} holds script functions, so the field table of {} must list it in Callbacks",
            type.GetName(), name, type.GetName()));
    }
}

namespace {

// A parent with an empty path adds no leading dot: "Engine" in the global table stays "Engine",
// and "Routine" inside that becomes "Engine.Routine".
std::string PathIn(const Scope& parent, std::string_view name) {
    return parent.path.empty() ? std::string(name) : parent.path + "." + std::string(name);
}

/// Pops a value into the scope's table.
void Store(lua_State* L, const Scope& scope, std::string_view name) {
    PushReference(L, scope.table);
    PushText(L, name);
    // The value now lies below the table and the name, so a copy goes on top for the raw set, and
    // the last pop removes the original with the table.
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}

// Leaves exactly one value, nil when there is no such field. The read is raw, so what a metatable
// would supply does not count as present.
void PushField(lua_State* L, const Scope& scope, std::string_view name) {
    PushReference(L, scope.table);
    PushText(L, name);
    lua_rawget(L, -2);
    lua_replace(L, -2);
}

/// Pops a value into one of the tables behind the scope's metatable.
void StoreStatic(lua_State* L, const Scope& scope, const char* table, const char* name) {
    // The named table must already exist among the statics. The last pop takes it, the statics and
    // the original value, since the set consumed only the copy.
    PushReference(L, scope.statics);
    lua_getfield(L, -1, table);
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, name);
    lua_pop(L, 3);
}

// Names are compared as text because equal literals may have different addresses; the first
// character rules out most entries cheaply. A new entry points back to its scope, which is how
// AddOverload finds the table to write to.
FunctionEntry& EntryOf(Scope& scope, const char* name) {
    const auto found = std::ranges::find_if(scope.functions, [name](const FunctionEntry& entry) {
        return entry.name[0] == name[0] && std::strcmp(entry.name, name) == 0;
    });
    return found != scope.functions.end()
               ? *found
               : scope.functions.emplace_back(FunctionEntry{.scope = &scope, .name = name});
}

void AddOverload(lua_State* L, FunctionEntry& function, Overload overload) {
    // A default constructor gives way to the first explicit one: a record bound with two
    // Constructor calls ends up with two overloads of New, not three.
    if (std::exchange(function.isFallback, false)) {
        function.overloads.clear();
    }
    function.overloads.push_back(std::move(overload));
    // The old registry reference is released before a new one is taken, or each further overload
    // would leave one behind.
    luaL_unref(L, LUA_REGISTRYINDEX, function.reference);
    PushFunction(L, function);
    // Two copies are needed, because luaL_ref pops one and Store pops the other.
    lua_pushvalue(L, -1);
    function.reference = luaL_ref(L, LUA_REGISTRYINDEX);
    Store(L, *function.scope, function.name);
}

/// Shows one of the metamethods that all handles share in a class table.
void ShowShared(lua_State* L, const Scope& scope, const char* name) {
    PushSlot(L, Slot::Classes);
    lua_getfield(L, -1, name);
    Store(L, scope, name);
    lua_pop(L, 1);
}

int IntToEnum(lua_State* L) {
    // The upvalue is a bare pointer, so the EnumInfo must outlive this function. An argument that
    // is not a number reads as 0.
    const auto* const info = static_cast<const EnumInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
    PushEnum(L, {info, static_cast<int>(WholePart(lua_tonumber(L, 1)))});
    return 1;
}

} // namespace

// Empty names add no separator: "a", "" and "b" give "a, b".
std::string JoinNames(std::initializer_list<std::string> names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += joined.empty() || name.empty() ? name : ", " + name;
    }
    return joined;
}

void ScopeWriter::AddFunction(const char* name, Native function, const MemberOptions& options) {
    AddOverload(L, EntryOf(*scope, name),
                {function, options.defaults.values, options.params.names});
}

void ScopeWriter::AddConstructor(Native function, const MemberOptions& options) {
    FunctionEntry& entry = EntryOf(*scope, "New");
    entry.isConstructor = true;
    AddOverload(L, entry, {function, options.defaults.values, options.params.names});
}

void ScopeWriter::AddVariable(const char* name, Native getter, Native setter) {
    // A getter without parameters is static. With no getter the setter decides: one parameter is
    // just the value, two are the instance and the value. At least one accessor must therefore be
    // given.
    const bool isStatic = getter.call ? getter.prototype->parameters.empty()
                                      : setter.prototype->parameters.size() == 1;
    scope->variables.push_back({name, getter, setter, isStatic});
    for (const auto& [table, call] :
         {std::pair("getters", getter.call), {"setters", setter.call}}) {
        // Instance variables are only recorded in the scope; static ones also go into the getters
        // and setters tables, with no entry for a missing accessor.
        if (isStatic && call) {
            lua_pushcfunction(L, call);
            StoreStatic(L, *scope, table, name);
        }
    }
}

void ScopeWriter::AddConstant(const char* name, const Variant& value) {
    scope->constants.emplace_back(name, value);
    PushVariant(L, value);
    StoreStatic(L, *scope, "constants", name);
}

Module Module::Global(lua_State* L) {
    return Private(L, LUA_GLOBALSINDEX);
}

Module Module::Private(lua_State* L, int index) {
    return {L, Catalogue::Get().ScopeOfTable(L, index, {})};
}

Module Module::Open(std::string_view path) const {
    // Takes one segment per call: "A.B" opens "A" here, and the child then opens "B". Without a
    // dot the whole path is the name.
    const std::size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    PushField(L, *scope, name);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        // Store pops one copy, and the other stays on top for ScopeOfTable.
        lua_pushvalue(L, -1);
        Store(L, *scope, name);
    }
    const Module child(L, Catalogue::Get().ScopeOfTable(L, -1, PathIn(*scope, name)));
    lua_pop(L, 1);
    return dot == std::string_view::npos ? child : child.Open(path.substr(dot + 1));
}

ClassBinder<void> Module::Library(std::string_view name) const {
    // Several bindings may add to one library.
    PushField(L, *scope, name);
    Scope* library = lua_istable(L, -1) ? &Catalogue::Get().ScopeOfTable(L, -1, {}) : nullptr;
    lua_pop(L, 1);
    // A table that is no library, such as a plain module, is replaced by a new library, and Place
    // carries its fields over.
    if (!library || library->kind != Scope::Kind::Library) {
        library = &Catalogue::Get().AddScope(L, Scope::Kind::Library);
        Place(name, *library);
    }
    return {L, *library};
}

void Module::CallbackConstructor(std::string_view name, const CallbackType& type) const {
    // A lambda without captures is needed to become a lua_CFunction, so the type travels as an
    // upvalue and must outlive the function.
    const lua_CFunction construct = [](lua_State* L) {
        return ConstructCallback(
            L, *static_cast<const CallbackType*>(lua_touserdata(L, lua_upvalueindex(1))));
    };
    lua_pushlightuserdata(L, const_cast<CallbackType*>(&type));
    lua_pushcclosure(L, construct, 1);
    Store(L, *scope, name);
}

void Module::Name(lua_State* L, ClassInfo& info, std::string name) {
    Catalogue::Get().ScopeOf(L, info).path = std::move(name);
}

Scope& Module::ScopeOf(ClassInfo& info) const {
    return Catalogue::Get().ScopeOf(L, info);
}

Scope& Module::Publish(std::string_view name, ClassInfo& info) const {
    Scope& published = ScopeOf(info);
    // When a derived class reserved the scope, the base of this one was not known yet.
    Catalogue::Get().LinkToBase(L, published);
    Place(name, published);
    // Comes after Place, so that the shared metamethods win over fields of the same name taken
    // from an earlier table.
    ShowShared(L, published, "__tostring");
    if (info.type) {
        ShowShared(L, published, "__eq");
    }
    return published;
}

void Module::PublishEnum(std::string_view name, const EnumInfo& info, bool alsoNumbers) const {
    Scope& published = Catalogue::Get().AddScope(L, Scope::Kind::Enum);
    published.acceptsNumbers = alsoNumbers;
    Catalogue::Get().AddEnum(published, info);
    Place(name, published);
    for (const auto& [valueName, value] : info.GetEntries()) {
        Module(L, published).AddConstant(valueName.c_str(), Variant::Enum{&info, value});
    }
    lua_pushlightuserdata(L, const_cast<EnumInfo*>(&info));
    lua_pushcclosure(L, &IntToEnum, 1);
    Store(L, published, "IntToEnum");
}

void Module::SetDefaultConstructor(Scope& record, Native constructor) const {
    Module(L, record).AddConstructor(constructor, MemberOptions());
    // Must follow AddConstructor, because AddOverload resets this mark.
    EntryOf(record, "New").isFallback = true;
}

void Module::Place(std::string_view name, Scope& child) const {
    child.path = PathIn(*scope, name);
    // A nested type may have come first, and left a module under this name.
    PushField(L, *scope, name);
    if (lua_istable(L, -1)) {
        // Store pops the value and leaves the key, which is what lua_next expects. If the child's
        // own table is already there, each field is assigned to itself, which is allowed during a
        // traversal.
        for (lua_pushnil(L); lua_next(L, -2);) {
            Store(L, child, ReadText(L, -2));
        }
    }
    lua_pop(L, 1);
    PushReference(L, child.table);
    Store(L, *scope, name);
}

} // namespace Binding
