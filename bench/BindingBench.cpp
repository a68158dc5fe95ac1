// The binding runtime against a binding written by hand on the C API, with the usual type checks.

#include "LuaWarps/Delegates/DelegateFactoryRegister.h"
#include "LuaWarps/Startup/LuaBinderRegister.h"
#include "Scripting/Binding/Module.h"
#include "Scripting/LuaState.h"
#include "Support/Targets.h"
#include "Support/Turns.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <cstring>

namespace {

// Inherited sits three classes above Unit, and the bound host registers it on Base alone, so
// InheritedCall measures reaching a method through Third and Second. The hand-written host lists
// it directly among Unit's methods.
struct Base : RefCounted {
    int Inherited(int amount) { return total += amount; }
    int total = 0;
};
struct Second : Base {};
struct Third : Second {};
struct Unit : Third {
    static float Add(float a, float b) { return a + b; }
    static float Sum(float x, float y, float z) { return x + y + z; }
    static float SumOf(Vector3 v) { return v.x + v.y + v.z; }
    int Hurt(int amount) { return health -= amount; }
    Unit* GetSelf() { return this; }
    float GetSpeed() const { return 2; }
    Vector3 GetPosition() const { return {1, 2, 3}; }
    int health = 0;
    Callback<int(int)> onHurt;
};

// Each benchmark iteration enters Lua once and runs the statement this many times, which spreads
// the cost of the entry thin. The item count is multiplied by the same number, so the reported
// rate is per statement.
constexpr int callsPerRun = 10000;

// ---- By hand

Unit& CheckUnit(lua_State* L) {
    // The userdata block stores a pointer to the unit, not the unit, hence the two dereferences. A
    // value whose metatable is not the one registered as "Unit" raises a Lua error here and does
    // not return.
    return **static_cast<Unit**>(luaL_checkudata(L, 1, "Unit"));
}

// The count includes self for calls with a colon: unit:Hurt(0) arrives as two arguments.
// luaL_error leaves by a jump, so callers need no result to test.
void CheckCount(lua_State* L, int count) {
    if (lua_gettop(L) != count) {
        luaL_error(L, "wrong number of arguments");
    }
}

int HandAdd(lua_State* L) {
    CheckCount(L, 2);
    lua_pushnumber(L, Unit::Add(static_cast<float>(luaL_checknumber(L, 1)),
                                static_cast<float>(luaL_checknumber(L, 2))));
    return 1;
}

// The method is a template argument, so each instantiation is a plain lua_CFunction with its
// target fixed at compile time. A pointer to a member of Base works too, as it is applied to a
// Unit.
template <auto Method>
int HandMethod(lua_State* L) {
    CheckCount(L, 2);
    lua_pushinteger(L, (CheckUnit(L).*Method)(static_cast<int>(luaL_checknumber(L, 2))));
    return 1;
}

/// The upvalue maps addresses to handles.
int HandGetSelf(lua_State* L) {
    CheckCount(L, 1);
    lua_pushlightuserdata(L, CheckUnit(L).GetSelf());
    // Replaces the address on the stack with the userdata stored under it, so the script gets the
    // object it already has and no new userdata is made. An address missing from the map would
    // give nil.
    lua_rawget(L, lua_upvalueindex(1));
    return 1;
}

/// The upvalue is the vectors' metatable.
int HandGetPosition(lua_State* L) {
    CheckCount(L, 1);
    const Vector3 position = CheckUnit(L).GetPosition();
    // Room for the three named fields is reserved at once, so filling them does not make the table
    // grow.
    lua_createtable(L, 0, 3);
    for (int axis = 0; const char* name : {"x", "y", "z"}) {
        lua_pushnumber(L, position[axis++]);
        lua_setfield(L, -2, name);
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_setmetatable(L, -2);
    return 1;
}

/// The upvalue holds the methods.
int HandIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(1));
    // Methods are looked up first, so reading health pays for a miss before the string comparison.
    // The integer is then pushed over the nil and returned as the top value; for an unknown name
    // the nil itself is the result.
    if (lua_isnil(L, -1) && std::strcmp(luaL_checkstring(L, 2), "health") == 0) {
        lua_pushinteger(L, CheckUnit(L).health);
    }
    return 1;
}

int HandNewIndex(lua_State* L) {
    if (std::strcmp(luaL_checkstring(L, 2), "health") == 0) {
        CheckUnit(L).health = static_cast<int>(luaL_checknumber(L, 3));
    }
    return 0;
}

// A Lua state with one unit, bound by the C API alone. The userdata holds a bare pointer and has
// no finalizer, so the unit member is what keeps the object alive; it is released after the
// destructor's body has closed the state.
struct ByHand {
    ByHand() {
        luaL_openlibs(L);
        static constexpr luaL_Reg methods[] = {{"Add", &HandAdd},
                                               {"Hurt", &HandMethod<&Unit::Hurt>},
                                               {"Inherited", &HandMethod<&Unit::Inherited>},
                                               {nullptr, nullptr}};
        // Leaves the methods' table at index 1 and makes it the global Unit. The userdata then
        // lands at 2 and its metatable at 3, and the fixed indices below rely on that order.
        luaL_register(L, "Unit", methods);
        *static_cast<Unit**>(lua_newuserdata(L, sizeof(Unit*))) = unit.Get();
        luaL_newmetatable(L, "Unit");
        // The upvalue of __index is this same table, not a copy, so GetSelf and GetPosition, which
        // are added to it further down, are found as well.
        lua_pushvalue(L, 1);
        SetClosure(3, "__index", &HandIndex, 1);
        SetClosure(3, "__newindex", &HandNewIndex, 0);
        lua_setmetatable(L, 2);

        // Builds the map from the unit's address to its userdata. SetClosure then consumes it as
        // the upvalue of GetSelf, which brings the userdata back to the top, where lua_setglobal
        // expects it at the end.
        lua_newtable(L);
        lua_pushlightuserdata(L, unit.Get());
        lua_pushvalue(L, 2);
        lua_rawset(L, -3);
        SetClosure(1, "GetSelf", &HandGetSelf, 1);
        // An empty table serves as the vectors' metatable: GetPosition pays for attaching one, as
        // a real vector type would.
        lua_newtable(L);
        SetClosure(1, "GetPosition", &HandGetPosition, 1);
        lua_setglobal(L, "unit");
        lua_settop(L, 0);
    }
    ~ByHand() { lua_close(L); }

    // Takes the top `upvalues` values off the stack into the closure and stores it in the table.
    // `table` has to be an index from the bottom, since one counted from the top would shift when
    // the closure is pushed.
    void SetClosure(int table, const char* name, lua_CFunction function, int upvalues) {
        lua_pushcclosure(L, function, upvalues);
        lua_setfield(L, table, name);
    }

    Ref<Unit> unit = MakeRef<Unit>();
    lua_State* L = luaL_newstate();
};

// ---- By the runtime

struct Bound {
    Bound() {
        DelegateFactoryRegister::Register();
        const auto global = Binding::Module::Global(L);
        global.Class<Base>("Base").Function<&Base::Inherited>("Inherited");
        global.Class<Second, Base>("Second");
        global.Class<Third, Second>("Third");
        global.Class<Unit, Third>("Unit")
            .Function<&Unit::Add>("Add")
            .Function<&Unit::Sum>("Sum")
            .Function<&Unit::SumOf>("SumOf")
            .Function<&Unit::Hurt>("Hurt")
            .Function<&Unit::GetSpeed>("GetSpeed")
            .Function<&Unit::GetSelf>("GetSelf")
            .Function<&Unit::GetPosition>("GetPosition")
            .Variable<&Unit::health>("health")
            .Variable<&Unit::onHurt>("onHurt");
        Binding::Push(L, unit);
        lua_setglobal(L, "unit");
        // A vector made once beforehand, so that the argument comparison measures passing it and
        // not creating it.
        state.DoString("position = Vector3(1, 2, 3)");
    }

    Ref<Unit> unit = MakeRef<Unit>();
    // The order of these members matters: L is read from the state, so the state must come first,
    // and the unit, declared before both, is released after the state has ended.
    LuaState state;
    lua_State* L = state.Get();
};

/// A statement in a loop, compiled once, that runs a given number of times.
class StatementLoop {
public:
    StatementLoop(lua_State* L, const char* statement) : L(L) {
        // The globals are copied into locals first, so the loop does not look them up by name on
        // each turn. `...` is not last in its list and so gives one value, the count. For
        // "unit:Hurt(0)" and 3 the body runs with i = 1, 2 and 3.
        const std::string loop = fmt::format(
            "local n, unit, Unit, position = ..., unit, Unit, position for i = 1, n do {} end",
            statement);
        luaL_loadstring(L, loop.c_str());
        // luaL_ref pops the compiled chunk and keeps it in the registry, so later runs skip the
        // compiler and the stack stays as it was.
        reference = luaL_ref(L, LUA_REGISTRYINDEX);
    }

    void operator()(int times) const {
        lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
        lua_pushinteger(L, times);
        lua_call(L, 1, 0);
    }

private:
    lua_State* L;
    int reference;
};

template <class Host>
void RunStatement(benchmark::State& run, const char* statement) {
    const Host host;
    const StatementLoop loop(host.L, statement);
    for (auto _ : run) {
        loop(callsPerRun);
    }
    run.SetItemsProcessed(run.iterations() * callsPerRun);
}

/// Two statements by the runtime, in turns.
void CompareStatements(benchmark::State& run, const char* statement, const char* baseline) {
    // Both statements share one state, so they differ in neither heap nor registered classes.
    const Bound host;
    Bench::TakeTurns(run, callsPerRun, "statement", StatementLoop(host.L, statement), "baseline",
                     StatementLoop(host.L, baseline));
}

// The initializer runs before main, which is when the benchmarks and targets have to be
// registered, as their names are put together at run time. "StaticCall" gives "StaticCall/bound",
// "StaticCall/hand" and a ratio of the two; the names must match exactly. The value itself carries
// nothing.
const bool registered = [] {
    const std::pair<std::string, const char*> statements[] = {
        {"StaticCall", "Unit.Add(i, 2)"},       {"MemberCall", "unit:Hurt(0)"},
        {"InheritedCall", "unit:Inherited(0)"}, {"VariableGet", "local _ = unit.health"},
        {"VariableSet", "unit.health = i"},     {"KnownObject", "unit:GetSelf()"},
        {"VectorResult", "unit:GetPosition()"},
    };
    for (const auto& [name, statement] : statements) {
        benchmark::RegisterBenchmark((name + "/bound").c_str(), &RunStatement<Bound>, statement);
        benchmark::RegisterBenchmark((name + "/hand").c_str(), &RunStatement<ByHand>, statement);
        Bench::Ratio(name + " / by hand", name + "/bound", name + "/hand", Bench::AtMost(1.3));
    }
    // Sum and SumOf both add three floats, so what differs is how the numbers cross over: one
    // table to read against three plain arguments.
    benchmark::RegisterBenchmark("VectorOrNumbers/argument", &CompareStatements,
                                 "Unit.SumOf(position)", "Unit.Sum(1, 2, 3)");
    benchmark::RegisterBenchmark("VectorOrNumbers/result", &CompareStatements, "unit:GetPosition()",
                                 "unit:GetSpeed()");
    Bench::Counter("A vector argument / three numbers", "VectorOrNumbers/argument", "ratio",
                   Bench::AtMost(2));
    Bench::Counter("A vector result / a number", "VectorOrNumbers/result", "ratio",
                   Bench::AtMost(3));
    return true;
}();

/// The hand-written way into Lua: a protected call with a traceback, one result.
class HandCall {
public:
    explicit HandCall(lua_State* L) : L(L) {
        // The function is returned last and so lies on top: the first luaL_ref takes it and the
        // second takes the traceback. Swapping the two would make the handler the function that is
        // called.
        luaL_loadstring(L, "return debug.traceback, function(amount) return amount + 1 end");
        lua_call(L, 0, 2);
        function = luaL_ref(L, LUA_REGISTRYINDEX);
        handler = luaL_ref(L, LUA_REGISTRYINDEX);
    }

    lua_Integer operator()(lua_Integer amount) const {
        const int top = lua_gettop(L);
        // The handler goes below the function, at top + 1, which is the position lua_pcall is
        // given. It stays there after the call, under the result, until lua_settop drops both.
        lua_rawgeti(L, LUA_REGISTRYINDEX, handler);
        lua_rawgeti(L, LUA_REGISTRYINDEX, function);
        lua_pushinteger(L, amount);
        if (lua_pcall(L, 1, 1, top + 1) != 0 || !lua_isnumber(L, -1)) {
            throw std::runtime_error("the call failed");
        }
        const lua_Integer result = lua_tointeger(L, -1);
        lua_settop(L, top);
        return result;
    }

private:
    lua_State* L;
    int function = 0;
    int handler = 0;
};

void CallLua(benchmark::State& run) {
    Bound bound;
    // The same Lua body as in HandCall, so the two sides differ only in how native code gets into
    // it and back.
    bound.state.DoString("unit.onHurt = function(amount) return amount + 1 end");
    const ByHand hand;
    const HandCall handCall(hand.L);
    Bench::TakeTurns(
        run, 2000, "bound",
        [&](int calls) {
            for (int i = 0; i < calls; ++i) {
                benchmark::DoNotOptimize(bound.unit->onHurt(1));
            }
        },
        "hand",
        [&](int calls) {
            for (int i = 0; i < calls; ++i) {
                benchmark::DoNotOptimize(handCall(1));
            }
        });
}
BENCHMARK(CallLua);
const Bench::Counter callback("Native calling Lua / by hand", "CallLua", "ratio",
                              Bench::AtMost(1.1));

void RegisterTree(benchmark::State& run) {
    std::chrono::duration<double, std::milli> spent{};
    for (auto _ : run) {
        LuaState state;
        // The clock starts after the state is made and stops before it is destroyed, so the "ms"
        // counter covers the two registrations alone. The target reads that counter, not the
        // benchmark's own time, which includes the state.
        const auto start = std::chrono::steady_clock::now();
        LuaBinderRegister::Bind(&state);
        DelegateFactoryRegister::Register();
        spent += std::chrono::steady_clock::now() - start;
    }
    run.counters["ms"] = spent.count() / static_cast<double>(run.iterations());
}
BENCHMARK(RegisterTree)->Iterations(5);
const Bench::Counter tree("Registering the whole tree, ms", "RegisterTree", "ms", Bench::AtMost(5));

} // namespace
