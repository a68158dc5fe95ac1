// The rules of every binding, shown on classes made for the purpose. The cases are in
// tests/scripts/Scripting/BindingRules.lua.

#include "Engine/Math/Rect.h"
#include "Engine/Scene/SceneObject.h"
#include "LuaWarps/ScriptHost.h"
#include "Scripting/Binding/Module.h"
#include "Scripting/LuaClient.h"
#include "Scripting/ScriptError.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

using namespace Binding;
using testing::HasSubstr;
using Testing::RunLua;
using testing::ThrowsMessage;

namespace {

// Angry = 2 leaves a gap, so 1 is a value between two named ones that has no name of its own.
enum class Mood { Calm, Angry = 2 };
ENUM_NAMES(Mood, Calm, Angry);
// Publish never gives this enum to the module, yet Flip takes and returns it, which covers an enum
// with names but no table in Zoo.
enum class Hidden { Off, On };
ENUM_NAMES(Hidden, Off, On);

struct Badge {
    int rank = 0;
    std::string title;
};

// Not published either: a script meets one only inside the list that Keeper.Secret returns and can
// hand it back to IsSecret.
struct Secret : RefCounted {};

struct Animal : RefCounted {
    virtual std::string Speak() const { return "..."; }
    static inline int population = 0;
    Variant userData;
};

struct Dog : Animal {
    // Together with the destructor this keeps population equal to the number of live Dogs, Puppies
    // included. An Animal that is not a Dog is not counted.
    explicit Dog(std::string name = {}) : name(std::move(name)) { ++population; }
    ~Dog() override { --population; }
    std::string Speak() const override { return "Woof"; }

    // Const, so the member pointer given to Variable can be read through but not assigned through.
    const std::string name;
    // Holds 0 to 65535 only, far less than a Lua number can, so a write from a script may need
    // narrowing.
    std::uint16_t tag = 0;
    Mood mood = Mood::Calm;
    Ref<Array<Vector3>> route;
    Vector3 home;
    // Returns a copy: changing x on the result leaves the dog's spot alone until SetSpot is
    // called. The field home, bound by Variable, is the counterpart without accessors.
    Vector3 GetSpot() const { return spot; }
    // Since C++17 noexcept is part of the function's type, so this also makes Property accept a
    // noexcept member pointer.
    void SetSpot(Vector3 to) noexcept { spot = to; }
    Vector3 spot;
    Action onBark;
    Callback<void(bool)> onWoke;
};

// Never published; Keeper.Puppy returns it as Ref<Animal>, so the object's real type has no
// binding of its own and Dog is its nearest published base.
struct Puppy : Dog {};

// Fills the global module Zoo in the given state. It has to run before the script that uses Zoo is
// loaded.
void Publish(LuaState& state) {
    const Module zoo = Module::Global(state.Get()).Open("Zoo");
    // Before its base.
    zoo.Class<Dog, Animal>("Dog")
        .Constructor<std::string>()
        .Variable<&Dog::name>("name")
        .Variable<&Dog::tag>("tag")
        .Variable<&Dog::mood>("mood")
        .Variable<&Dog::route>("route")
        .Variable<&Dog::home>("home")
        .Property<&Dog::GetSpot, &Dog::SetSpot>("spot")
        .Variable<&Dog::onBark>("onBark")
        .Event<&Dog::onWoke>("onWoke")
        .Function("Bark", [](Dog& dog) { dog.onBark(); })
        .Function("Wake", [](Dog& dog) { dog.onWoke(true); })
        .Function(
            "Run", [](Dog&, int far, bool fast) { return fast ? far * 2 : far; }, Defaults(3, true))
        .Function("Fetch", [](Dog&, int, Animal*) { return std::string("animal"); })
        .Function("Fetch", [](Dog&, int, std::string) { return std::string("text"); })
        .Function("Fetch", [](Dog&, int, Action) { return std::string("callback"); })
        .Function("Fetch", [](Dog&, int, std::vector<int>) { return std::string("array"); })
        .Function("Fetch", [](Dog&, int, Vector3) { return std::string("vector"); })
        .Function("Walk",
                  [](Dog&, Vector3 to, float speed) { return (to.x + to.y + to.z) * speed; });
    zoo.Class<Animal>("Animal")
        .Function<&Animal::Speak>("Speak")
        .Variable<&Animal::population>("population")
        .Variable<&Animal::userData>("userData")
        .Constant("Legs", 4);
    zoo.Enum<Mood>("Mood");
    zoo.Record<Badge>("Badge").Variable<&Badge::rank>("rank");
    zoo.Library("Keeper")
        .Function("Puppy", []() -> Ref<Animal> { return MakeRef<Puppy>(); })
        .Function("Same", [](Ref<Animal> animal) { return animal; })
        .Function("Secret",
                  [] { return MakeRef<List<Ref<Secret>>>(std::vector{MakeRef<Secret>()}); })
        .Function("IsSecret", [](Secret* secret) { return secret != nullptr; })
        .Function("Flip",
                  [](Hidden value) { return value == Hidden::On ? Hidden::Off : Hidden::On; })
        .Function("Promote", [](Badge badge) { return Badge{badge.rank + 1}; })
        .Function("Halve",
                  [](int whole, int& rest) {
                      // The remainder leaves through the reference and the quotient through the
                      // return value: 7 gives 3 and 1, while -7 gives -3 and -1, because C++
                      // division rounds towards zero.
                      rest = whole % 2;
                      return whole / 2;
                  })
        .Function("Count",
                  [](std::string, Rest<int> more) { return static_cast<int>(more.size()); })
        .Function("Echo", [](std::optional<std::string> text) { return text; })
        .Function("Bytes", [](Bytes bytes) { return bytes; })
        .Function("Unlisted", [](Callback<void(Mood)>) {})
        .Function("Fail", [] { throw std::runtime_error("the gate is shut"); })
        .Function("Tint",
                  [](const Vector2& at, int times, Color color) {
                      // Uses r for one result and a for the other, so a color that lost either
                      // shows up. With at (2, 3), times 2, r 0.5 and a 1 the results are 2 and 6.
                      return std::tuple(at.x * color.r * times, at.y * color.a * times);
                  })
        .Function("Paint", [](Dog& dog, Color) { dog.onBark(); });
}

// Evaluates the expression in Lua and builds the typed callback from the list inside the returned
// value. A result object of another kind makes the reference cast throw std::bad_cast. The caller
// must name the signature that fits the Lua constructor.
template <class Typed>
Typed CallbackFrom(std::string_view expression) {
    const Variant made = RunLua("return " + std::string(expression));
    return Typed(dynamic_cast<CallbackValue&>(*made.GetObject()).list);
}

TEST(BindingRules, Hold) {
    LuaState& state = Testing::StartScripts();
    Publish(state);
    state.DoFile("Scripting/BindingRules.lua");
    Testing::RunCases();
}

TEST(ScriptCallbacks, EveryTypeHasItsOwnConstructor) {
    Testing::StartScripts();
    // An exact count, so adding or removing a callback type means changing this number too.
    ASSERT_EQ(DelegateFactory::GetTypes().size(), 117U);
    for (const CallbackType* type : DelegateFactory::GetTypes()) {
        // Looks the constructor up by the type's path and expects the value it makes to print that
        // same path, so two types sharing one constructor would be noticed. Here print is just a
        // function to wrap.
        EXPECT_EQ(RunLua(fmt::format("return tostring({}(print))", type->path)).ToString(),
                  type->path);
    }
}

TEST(ScriptCallbacks, ResultsAreConvertedOrRefused) {
    using Validator = Callback<char16_t(std::string, int, char16_t)>;
    // The text is pasted after "return", so it may be any Lua expression, or empty for a function
    // that returns nothing.
    const auto validate = [](std::string_view result) {
        return CallbackFrom<Validator>(fmt::format(
            "SdfText.InputField.OnValidateInput(function() return {} end)", result))("", 0, u'x');
    };
    // The fraction is cut off, not rounded: 65.9 becomes 65, which is 'A'.
    EXPECT_EQ(validate("65.9"), u'A');
    // A string that reads as a number is converted as well.
    EXPECT_EQ(validate("'66'"), u'B');
    // Values outside 16 bits wrap: -1 becomes 65535, and 70000 becomes 70000 - 65536 = 4464.
    EXPECT_EQ(validate("-1"), 65535);
    EXPECT_EQ(validate("70000"), 4464);
    EXPECT_THAT([&] { validate(""); },
                ThrowsMessage<ScriptError>(HasSubstr("number expected, got no value")));

    const auto wrongKind = CallbackFrom<Callback<Vector2()>>(
        "Tween.Core.Getter_Vector2(function() return Vector3.one end)");
    EXPECT_THAT(wrongKind, ThrowsMessage<ScriptError>(HasSubstr("Vector2 expected, got Vector3")));
    // Given nil instead of a function, the constructor still yields a callback that can be called.
    // Its result has w 0, not the 1 of an identity rotation.
    EXPECT_EQ(CallbackFrom<Callback<Quaternion()>>("Tween.Core.Getter_Quaternion(nil)")().w, 0);
}

TEST(ScriptCallbacks, AnErrorReachesTheInvokerAndLeavesTheStackAsItWas) {
    const auto half = CallbackFrom<Callback<int(int)>>(
        "Lang.Func_int_int(function(n) assert(n % 2 == 0, 'odd') return n / 2 end)");
    EXPECT_THAT([&] { half(3); },
                ThrowsMessage<ScriptError>(HasSubstr(":1: odd\nstack traceback:")));
    // The same callback still works after its failed call.
    EXPECT_EQ(half(8), 4);
    // Checked after one failing and one successful call, so a value left behind by either would
    // show here.
    EXPECT_EQ(lua_gettop(LuaState::Main()->Get()), 0);
}

TEST(ScriptCallbacksThreaded, MayBeDroppedOnAnyThreadAndOutliveTheirState) {
    // Not const, because it is moved into the thread below.
    Action dropped = CallbackFrom<Action>("Lang.Action(print)");
    const Action kept = CallbackFrom<Action>("Lang.Action(error)");
    LuaState& state = *LuaState::Main();
    // Collecting before the count is taken keeps older garbage from disturbing the comparison.
    state.CollectGarbage();
    const int held = state.GetLink()->CountHeld();
    std::thread([action = std::move(dropped)]() mutable { action = nullptr; }).join();
    Testing::RunFrames();
    // Exactly one fewer: dropped is released, while kept still counts.
    EXPECT_EQ(state.GetLink()->CountHeld(), held - 1);

    Object::Destroy(LuaClient::Instance());
    Testing::RunFrames();
    ASSERT_EQ(LuaState::Main(), nullptr);
    // It wraps Lua's error function, so reaching Lua would raise. Returning quietly shows that a
    // callback does nothing once its state is gone.
    kept();

    // A later state gets the same tree.
    EXPECT_TRUE(RunLua("return Engine.Transform ~= nil and Lang.Action(print) ~= nil").To<bool>());
    // RunLua brings up a new state after the Destroy above, so two starts have been logged by now.
    EXPECT_EQ(Testing::CountLogged("Register lua type cost time: "), 2) << "once a start";
}

} // namespace
