// Every published component lets go of the script functions it was given, the moment it is
// destroyed: tests/scripts/Scripting/ComponentCallbacks.lua gives them and looks for them after a
// collection. Classes join by being published.

#include "LuaWarps/BareState.h"
#include "Scripting/Binding/Catalogue.h"
#include "Scripting/Binding/LuaCall.h"
#include "Scripting/DelegateFactory.h"
#include "Scripting/LuaBinder.h"
#include "Scripting/LuaState.h"
#include "Support/Directories.h"
#include "Support/ExpectedLog.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Binding;

namespace {

/// What the script passes for a parameter: "callback", a value's kind, or "" for none it can.
std::string KindOf(const TypeInfo& parameter) {
    const std::string name = parameter.name();
    if (Testing::IsCallbackTypeName(name)) {
        return "callback";
    }
    for (const char* plain : {"number", "integer", "boolean", "string", "Vector2", "Vector3"}) {
        if (name == plain) {
            return plain;
        }
    }
    return "";
}

/// Hands each component class, with the members of its bases, to the script.
void Survey(LuaState& state) {
    lua_State* const L = state.Get();
    Catalogue& catalogue = state.GetCatalogue();
    // Naming a parameter may publish a collection, which then comes last: walk by index.
    const std::deque<Scope>& scopes = catalogue.GetScopes();
    for (std::size_t i = 0; i < scopes.size(); ++i) {
        const Scope& scope = scopes[i];
        if (!scope.info || !scope.info->type || !scope.info->type->IsA(TypeOf<Component>()) ||
            scope.path.empty()) {
            continue;
        }
        LuaCall call(L);
        lua_getglobal(L, "AddClass");
        PushText(L, scope.path);
        PushReference(L, scope.table);
        lua_newtable(L);
        lua_newtable(L);
        for (const ClassInfo* info = scope.info; info; info = info->base) {
            const Scope* const own = catalogue.Find(*info);
            if (!own) {
                continue;
            }
            for (const VariableEntry& variable : own->variables) {
                if (variable.isStatic) {
                    continue;
                }
                const Prototype* const setter = variable.setter.prototype;
                const bool callback = variable.setter.call && setter &&
                                      setter->parameters.size() == 2 &&
                                      KindOf(*setter->parameters[1]) == "callback";
                lua_pushstring(L, variable.name);
                lua_pushstring(L, callback ? "callback" : "value");
                lua_rawset(L, -4);
            }
            for (const FunctionEntry& function : own->functions) {
                for (const Overload& overload : function.overloads) {
                    const auto parameters = overload.native.prototype->parameters;
                    if (function.isConstructor || parameters.empty()) {
                        continue;
                    }
                    std::vector<std::string> kinds;
                    for (const TypeInfo* parameter : parameters.subspan(1)) {
                        kinds.push_back(KindOf(*parameter));
                    }
                    if (std::ranges::count(kinds, "callback") == 0 ||
                        std::ranges::count(kinds, "") > 0) {
                        continue;
                    }
                    lua_pushstring(L, function.name);
                    lua_createtable(L, static_cast<int>(kinds.size()), 0);
                    for (int k = 0; k < static_cast<int>(kinds.size()); ++k) {
                        PushText(L, kinds[k]);
                        lua_rawseti(L, -2, k + 1);
                    }
                    lua_rawset(L, -3);
                }
            }
        }
        call.Run(4, 0);
    }
}

TEST(ComponentCallbacks, AreCollectedInTheFrameTheirComponentIsDestroyed) {
    // Adding every kind of component to a bare object makes some of them complain.
    Testing::ExpectError("", Testing::anyNumber);
    Testing::ExpectWarning("", Testing::anyNumber);
    LuaState state;
    Testing::BindAndRun(state, "Scripting/ComponentCallbacks.lua");
    Survey(state);
    EXPECT_EQ(state.Call("CheckAll")->To<std::string>(), "");
    EXPECT_GT(state.Call("CountGiven")->To<int>(), 40);
}

} // namespace
