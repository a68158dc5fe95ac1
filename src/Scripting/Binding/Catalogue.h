#pragma once

#include "Scripting/Binding/Module.h"

#include <deque>
#include <list>
#include <unordered_map>

namespace Binding {

struct Overload {
    Native native;
    std::vector<Variant> defaults;
    /// Of the parameters after the instance; for the script reference.
    std::vector<const char*> parameterNames;
};

struct FunctionEntry {
    const Scope* scope;
    const char* name;
    bool isConstructor = false;
    /// The overloads are a value record's default `New`, which a real constructor replaces.
    bool isFallback = false;
    std::vector<Overload> overloads;
    /// The Lua function, in the registry.
    int reference = LUA_NOREF;
};

struct VariableEntry {
    const char* name;
    Native getter;
    Native setter;
    bool isStatic;
};

/// One published Lua table, and what the bindings put there.
struct Scope {
    enum class Kind { Module, Class, Library, Enum };

    Kind kind;
    /// Empty for the global table, and for a class that is not published.
    std::string path;
    ClassInfo* info = nullptr;
    const EnumInfo* enumInfo = nullptr;
    bool acceptsNumbers = false;

    std::list<FunctionEntry> functions;
    std::vector<VariableEntry> variables;
    std::vector<std::pair<const char*, Variant>> constants;

    // In the registry.
    int table = LUA_NOREF;
    /// What builtin/Lua/Classes.lua keeps of a class, a library or an enum.
    int statics = LUA_NOREF;
    /// That of the class's handles, once there has been one.
    int metatable = LUA_NOREF;
};

/// Everything that is published in the Lua state, which owns it. Handles find their members here;
/// the script reference is written from it.
class Catalogue {
public:
    static Catalogue& Get();

    const std::deque<Scope>& GetScopes() const { return scopes; }
    const Scope* Find(const ClassInfo& info) const;
    const Scope* Find(const EnumInfo& info) const;

    /// A class's scope is made when the class is first named, be it as a base.
    Scope& ScopeOf(lua_State* L, ClassInfo& info);
    /// The scope of the table at `index`; a module's is made if there is none.
    Scope& ScopeOfTable(lua_State* L, int index, std::string path);
    /// A new table that can have static variables and constants.
    Scope& AddScope(lua_State* L, Scope::Kind kind);
    void AddEnum(Scope& scope, const EnumInfo& info);

    /// The most derived class with a scope that the object is an instance of.
    ClassInfo& ClassOf(const RefCounted& object);

    void PushMetatable(lua_State* L, ClassInfo& info);

private:
    Scope& Enter(lua_State* L, Scope scope);
    void LinkToBase(lua_State* L, const Scope& scope);
    void BuildMetatable(lua_State* L, Scope& scope);

    friend class Module;

    std::deque<Scope> scopes;
    /// By `ClassInfo`, by `EnumInfo` and by Lua table.
    std::unordered_map<const void*, Scope*> index;
    std::unordered_map<const std::type_info*, ClassInfo*> classesByNativeType;
};

inline void PushReference(lua_State* L, int reference) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
}

} // namespace Binding
