#pragma once

#include "Engine/Base/Variant.h"
#include "Scripting/LuaRef.h"

#include <memory>
#include <span>

namespace Binding {
class Catalogue;
}

/// A Lua state with the standard libraries and the binding runtime. There is at most one at a time,
/// and it belongs to the main thread. Every way in is protected: a script's failure comes back as a
/// `ScriptError`.
class LuaState {
public:
    LuaState();
    LuaState(const LuaState&) = delete;
    ~LuaState();

    /// Null before the scripting host has started and after it has ended.
    static LuaState* Main();

    lua_State* Get() const { return state; }
    const Ref<LuaLink>& GetLink() const { return link; }
    Binding::Catalogue& GetCatalogue() const { return *catalogue; }

    /// Where `require` and `DoFile` look.
    void SetScriptDirectory(std::string directory) { scriptDirectory = std::move(directory); }

    /// `name` is relative to the script directory, as in "Logic/Guide.lua".
    void DoFile(std::string_view name);

    /// Returns the chunk's first result.
    Variant DoString(std::string_view source, const std::string& chunkName = "=(string)");

    /// Calls the function at a dotted path from the global table, and gives its first result. A
    /// path that leads to no function is logged, and gives nothing.
    std::optional<Variant> Call(std::string_view path, std::span<const Variant> arguments = {});

    /// The same for a function that the scripts need not define: logs nothing.
    std::optional<Variant> CallIfDefined(std::string_view path,
                                         std::span<const Variant> arguments = {});

    /// For a function that is called too often to look it up each time. A path that leads to no
    /// function is logged, and gives an empty reference.
    Ref<LuaRef> FindFunction(std::string_view path);

    /// Gives the function's first result; does nothing, and gives nothing, once the function's
    /// state has closed.
    static std::optional<Variant> Call(const LuaRef& function, std::span<const Variant> arguments);

    /// A new table that holds `items` under the keys `firstKey`, `firstKey + 1` and so on.
    Ref<LuaRef> NewTable(std::span<const Variant> items, int firstKey = 1);

    /// Stores `items` in a table under the keys `firstKey`, `firstKey + 1` and so on, past its
    /// metamethods, and leaves its other keys. Does nothing once the table's state has closed.
    static void SetItems(const LuaRef& table, std::span<const Variant> items, int firstKey = 1);

    /// Calls a global function, if the global table itself holds it: scripts that make reading an
    /// unknown global an error need not define every hook.
    void CallGlobalHook(std::string_view name, std::span<const Variant> arguments);

    /// A full collection, of the references that native code has dropped too.
    void CollectGarbage();

private:
    static int Open(lua_State* L);
    static int FindModule(lua_State* L);

    /// Pushes the compiled file, unless there is none.
    bool Load(lua_State* L, std::string_view name) const;

    std::unique_ptr<Binding::Catalogue> catalogue;
    lua_State* state;
    Ref<LuaLink> link;
    std::string scriptDirectory;
};
