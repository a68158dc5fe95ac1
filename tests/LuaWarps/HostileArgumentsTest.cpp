// Calls everything that is published with what no script should pass. Any result and any Lua error
// is fine; a crash, a hang or a sanitizer's report is not. Classes join by being published.

#include "LuaWarps/BareState.h"
#include "Scripting/Binding/Catalogue.h"
#include "Scripting/Binding/LuaCall.h"
#include "Scripting/DelegateFactory.h"
#include "Scripting/LuaBinder.h"
#include "Scripting/LuaState.h"
#include "Support/Directories.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Binding;

namespace {

/// Hands the catalogue to tests/scripts/HostileArguments.lua, which does the calling.
class Survey {
public:
    explicit Survey(LuaState& state) : state(state), L(state.Get()) {}

    void Run() {
        // Naming a parameter may publish a collection, which then comes last.
        const std::deque<Scope>& scopes = state.GetCatalogue().GetScopes();
        // The size is read anew on each pass, so scopes added meanwhile are visited too. Growing a
        // deque at its end invalidates iterators but not references, so the Scope that Describe
        // holds stays valid.
        for (std::size_t i = 0; i < scopes.size(); ++i) {
            Describe(scopes[i]);
        }
    }

private:
    // Announces the scope first and its contents afterwards. AddMember and AddConstant are not
    // told a scope, so the script can only tie them to the one announced last; keep this order.
    void Describe(const Scope& scope) {
        LuaCall call(L);
        lua_getglobal(L, "AddScope");
        PushText(L, scope.path);
        PushReference(L, scope.table);
        // True for component classes only. A scope may have no class info, or info without a type,
        // hence the two checks before IsA.
        lua_pushboolean(L, scope.info && scope.info->type &&
                               scope.info->type->IsA(TypeOf<Component>()));
        call.Run(3, 0);

        for (const auto& [name, value] : scope.constants) {
            state.Call("AddConstant", std::array{value});
        }
        for (const FunctionEntry& function : scope.functions) {
            for (const Overload& overload : function.overloads) {
                AddMember("function", function.name, overload.native);
            }
        }
        for (const VariableEntry& variable : scope.variables) {
            AddMember("getter", variable.name, variable.getter);
            AddMember("setter", variable.name, variable.setter);
        }
    }

    void AddMember(const char* kind, const char* name, Native native) {
        // An accessor that does not exist, such as a missing setter, has no call and is skipped.
        if (!native.call) {
            return;
        }
        LuaCall call(L);
        lua_getglobal(L, "AddMember");
        lua_pushstring(L, kind);
        lua_pushstring(L, name);
        lua_pushcfunction(L, native.call);
        for (const TypeInfo* parameter : native.prototype->parameters) {
            PushFilter(*parameter);
        }
        // Kind, name and function make three arguments, and each parameter adds one, so PushFilter
        // must leave exactly one value on the stack.
        call.Run(3 + static_cast<int>(native.prototype->parameters.size()), 0);
    }

    /// A function that tells which values pass for the parameter, or "callback".
    void PushFilter(const TypeInfo& parameter) {
        const std::string name = parameter.name();
        // A name still spelled as the C++ template means the callback type has no listed name, and
        // the script could not construct one.
        EXPECT_EQ(name.find("Engine::Callback<"), name.npos)
            << "not a listed callback type: " << name;
        if (Testing::IsCallbackTypeName(name)) {
            lua_pushliteral(L, "callback");
            return;
        }
        // A lua_CFunction cannot capture, so the type arrives as the closure's upvalue.
        const lua_CFunction filter = [](lua_State* L) {
            const auto* const info =
                static_cast<const TypeInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
            const Box* const box = FindBox(L, 1);
            // A box whose object is gone never passes, and test is not asked about it. Values
            // without a box go straight to test.
            lua_pushboolean(L, (!box || box->Get()) && info->test(L, 1));
            return 1;
        };
        // Lua takes a plain void pointer, hence the cast; the filter only reads through it. The
        // closure does not own the type, which must outlive it.
        lua_pushlightuserdata(L, const_cast<TypeInfo*>(&parameter));
        lua_pushcclosure(L, filter, 1);
    }

    LuaState& state;
    lua_State* L;
};

// Splits the work into this many tests. Each passes its index, 0 to 7, along with the count, and
// both must come from this constant.
constexpr int shareCount = 8;

class HostileArguments : public testing::TestWithParam<int> {};

TEST_P(HostileArguments, NeverCrash) {
    Testing::ExpectError("", Testing::anyNumber);
    Testing::ExpectWarning("", Testing::anyNumber);
    // Called members may write files, so relative paths should end up in the scratch directory.
    std::filesystem::current_path(Testing::ScratchDirectory() + "/data");

    LuaState state;
    Testing::BindAndRun(state, "HostileArguments.lua");
    Survey(state).Run();
    for (const CallbackType* type : DelegateFactory::GetTypes()) {
        state.Call("AddCallbackConstructor", std::array{Variant(std::string(type->path))});
    }

    const std::array<Variant, 2> share{GetParam(), shareCount};
    int members = 0;
    while (state.Call("AttackNextMember", share)->To<bool>()) {
        // Lets work that a call put off run before the next member is called.
        Testing::RunFrames(2);
        ++members;
    }
    // A share that was given no members would otherwise pass without testing anything.
    EXPECT_GT(members, 0);
}

INSTANTIATE_TEST_SUITE_P(Share, HostileArguments, testing::Range(0, shareCount));

} // namespace
