/*
 * Sets up a Lua state with the shared class and vector tables, the types in Lang, and the engine's
 * vector functions. OpenClasses has to run before any class is published, because Module::Publish
 * copies metamethods out of Slot::Classes. The 64-bit operators read both sides as Operand,
 * compute on the raw bits and return a result that remembers its signedness. The callback
 * operators read their right side late, once the left one has supplied the callback type.
 */
#include "Scripting/Binding/Runtime.h"

#include "Scripting/Binding/LuaCall.h"
#include "Scripting/Binding/Module.h"

namespace Binding {

/// An operand of 64-bit arithmetic: such a value, a number, or a string of digits.
struct Operand {
    // The two's complement pattern, whatever the sign: a signed -1 and the greatest unsigned value
    // have the same bits, and only isSigned tells them apart.
    std::uint64_t bits;
    bool isSigned;

    std::int64_t AsSigned() const { return static_cast<std::int64_t>(bits); }
};

// Read and Push replace those of the 64-bit signed marshal, which has no place for whether the
// value was unsigned.
template <>
struct Marshal<Operand> : Marshal<std::int64_t> {
    static Operand Read(lua_State* L, int index) {
        const Integer64 value = ReadInteger64(L, index);
        return {value.bits, value.isSigned};
    }
    static void Push(lua_State* L, Operand value) { PushInteger64(L, value.bits, value.isSigned); }
};

namespace {

int HandlesAreEqual(lua_State* L) {
    // Lua itself passes two operands to this metamethod, so another count means that it was called
    // directly.
    if (const int count = lua_gettop(L); count != 2) {
        ThrowArgumentCount(count);
    }
    const auto* const a = FindObject<RefCounted>(L, 1);
    const auto* const b = FindObject<RefCounted>(L, 2);
    // Two different objects are equal only if both are ScriptValues and Equals agrees. The casts
    // give null for a null operand, so two operands without an object compare equal through a ==
    // b, and one without never reaches Equals.
    const auto* const valueA = dynamic_cast<const ScriptValue*>(a);
    const auto* const valueB = dynamic_cast<const ScriptValue*>(b);
    lua_pushboolean(L, a == b || (valueA && valueB && valueA->Equals(*valueB)));
    return 1;
}

int HandleToString(lua_State* L) {
    const auto* const object = FindObject<RefCounted>(L, 1);
    // Without an object the result is nil, so there is one result in either case.
    object ? PushText(L, object->ToString()) : lua_pushnil(L);
    return 1;
}

void OpenClasses(lua_State* L) {
    // The handle table is weak, unlike the two made next, whose entries stay until they are
    // removed.
    PushWeakTable(L);
    StoreInSlot(L, Slot::Handles);
    for (const Slot slot : {Slot::EnumHandles, Slot::ClassTables}) {
        lua_newtable(L);
        StoreInSlot(L, slot);
    }
    LuaCall call(L);
    LoadBuiltin(L, "Lua/Classes.lua");
    lua_pushcfunction(L, &HandlesAreEqual);
    lua_pushcfunction(L, &HandleToString);
    // The chunk receives both metamethods as its arguments, equality first, and its single result
    // becomes Slot::Classes.
    call.Run(2, 1);
    StoreInSlot(L, Slot::Classes);
}

void OpenVectors(lua_State* L) {
    constexpr int first = static_cast<int>(Slot::FirstVector);
    constexpr int end = static_cast<int>(Slot::End);
    LuaCall call(L);
    LoadBuiltin(L, "Lua/Vectors.lua");
    call.Run(0, end - first);
    // The results lie on the stack in slot order with the last on top, so the slots are filled
    // from the end. The chunk must return one value for each slot from FirstVector up to End, in
    // the order of the enumeration; a slot added there needs a result in the same position.
    for (int slot = end - 1; slot >= first; --slot) {
        StoreInSlot(L, static_cast<Slot>(slot));
    }
}

/// What is more than a line of arithmetic is the engine's, so that both sides agree.
void BindVectorFunctions(const Module& global) {
    const Vector3 up = Vector3::Up();
    global.Open("Vector3")
        .Function("Angle", Params("from", "to"),
                  [](Vector3 from, Vector3 to) { return Vector3::Angle(from, to); })
        .Function("SignedAngle", Params("from", "to", "axis"),
                  [](Vector3 from, Vector3 to, Vector3 axis) {
                      return Vector3::SignedAngle(from, to, axis);
                  });
    // The second Euler finds the entry of the first and becomes its overload, so a script may pass
    // three angles or one vector. LookRotation called with forward alone uses the up vector as
    // above.
    global.Open("Quaternion")
        .Function("Euler", Params("x", "y", "z"),
                  [](float x, float y, float z) { return Quaternion::Euler(x, y, z); })
        .Function("Euler", Params("angles"),
                  [](Vector3 angles) { return Quaternion::Euler(angles); })
        .Function("AngleAxis", Params("angle", "axis"),
                  [](float angle, Vector3 axis) { return Quaternion::AngleAxis(angle, axis); })
        .Function(
            "LookRotation", Params("forward", "above"),
            [](Vector3 forward, Vector3 above) { return Quaternion::LookRotation(forward, above); },
            Defaults(up))
        .Function("FromToRotation", Params("a", "b"),
                  [](Vector3 a, Vector3 b) { return Quaternion::FromToRotation(a, b); })
        .Function("Slerp", Params("a", "b", "t"),
                  [](Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); })
        .Function("Angle", Params("a", "b"),
                  [](Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); })
        .Function("ToEulerAngles", Params("rotation"),
                  [](Quaternion rotation) { return rotation.EulerAngles(); });
}

// Sums, differences and products have the same low 64 bits for either signedness, so the callers
// compute them unsigned, where overflow wraps. The result is signed only if both operands are:
// signed -1 plus unsigned 2 gives unsigned 1.
Operand Combined(Operand a, Operand b, std::uint64_t bits) {
    return {bits, a.isSigned && b.isSigned};
}

// One unsigned operand makes the comparison unsigned, so signed -1 is not less than unsigned 1.
// Integers are totally ordered, which lets __le be the negation with the operands swapped.
bool IsLess(Operand a, Operand b) {
    return a.isSigned && b.isSigned ? a.AsSigned() < b.AsSigned() : a.bits < b.bits;
}

/// Truncates toward zero.
Operand Divide(Operand a, Operand b) {
    // Checked before either kind of division, and __mod goes through here too, so a zero divisor
    // raises an error instead of trapping.
    if (b.bits == 0) {
        throw std::domain_error("division of a 64-bit integer by zero");
    }
    // Beyond this branch both operands are signed. Division by -1 is then done as an unsigned
    // negation, in which the least integer wraps to itself.
    if (!a.isSigned || !b.isSigned) {
        return {a.bits / b.bits, false};
    }
    // The least integer over -1 would trap.
    return {b.AsSigned() == -1 ? 0 - a.bits
                               : static_cast<std::uint64_t>(a.AsSigned() / b.AsSigned()),
            true};
}

void BindInteger64(const Module& lang) {
    // The arithmetic takes Operand on both sides, so a plain number may stand on the left as well:
    // 1 + x works like x + 1.
    lang.Class<Integer64>("Int64")
        .Constructor([](Operand value) { return value; })
        .Function("Unsigned", [](Operand value) { return value.bits; })
        .Function("ToNumber", [](Integer64& self) { return self.ToVariant().To<double>(); })
        .Function("__add", Params("b"),
                  [](Operand a, Operand b) { return Combined(a, b, a.bits + b.bits); })
        .Function("__sub", Params("b"),
                  [](Operand a, Operand b) { return Combined(a, b, a.bits - b.bits); })
        .Function("__mul", Params("b"),
                  [](Operand a, Operand b) { return Combined(a, b, a.bits * b.bits); })
        .Function<&Divide>("__div", Params("b"))
        .Function("__mod", Params("b"),
                  [](Operand a, Operand b) {
                      // The remainder takes the sign of the dividend, unlike Lua's own %: for -7
                      // and 3 the quotient is -2, and -7 + 6 leaves -1, where Lua gives 2.
                      return Combined(a, b, a.bits - Divide(a, b).bits * b.bits);
                  })
        .Function("__unm",
                  [](Operand a) {
                      // Negation wraps: unsigned 1 becomes the greatest unsigned value, and the
                      // least signed integer stays as it is.
                      return Operand{0 - a.bits, a.isSigned};
                  })
        .Function<&IsLess>("__lt", Params("b"))
        .Function("__le", Params("b"), [](Operand a, Operand b) { return !IsLess(b, a); })
        .Function("__concat", Params("a", "b"),
                  [](Variant a, Variant b) { return a.ToString() + b.ToString(); });
}

/// The right operand of `+` or `-`, whose type is known only from the left one.
struct CallbackOperand {
    // Holds only the place of the argument, so As must run while the arguments of the call are
    // still on this stack.
    lua_State* L;
    int index;

    CallbackList As(const CallbackType& type) const { return ReadCallback(L, index, type); }
};

} // namespace

// Stands outside the unnamed namespace, because a specialization has to be declared in a namespace
// that encloses its template.
template <>
struct Marshal<CallbackOperand> : Marshal<LuaFunction> {
    static CallbackOperand Read(lua_State* L, int index) { return {L, index}; }
};

namespace {

// An empty list becomes a null reference, so taking the only handler from a delegate does not
// leave an empty Delegate behind.
Ref<CallbackValue> Holding(const CallbackType& type, const CallbackList& list) {
    return list ? MakeRef<CallbackValue>(type, list) : nullptr;
}

// Changes no event: it returns a new token that carries the request and the handler. In x.on =
// x.on + f the getter supplies the first token, this makes the second, and the assignment applies
// it to the field.
template <EventToken::Request Request>
Ref<EventToken> RequestOf(EventToken& event, CallbackOperand handler) {
    return MakeRef<EventToken>(event.type, Request, handler.As(event.type));
}

void BindCallbacks(const Module& lang) {
    lang.Class<CallbackValue>("Delegate")
        .Function("__add", Params("other"),
                  [](CallbackValue& self, CallbackOperand other) {
                      CallbackList sum = self.list;
                      sum.Add(other.As(self.type));
                      return Holding(self.type, sum);
                  })
        .Function("__sub", Params("other"), [](CallbackValue& self, CallbackOperand other) {
            return Holding(self.type,
                           DelegateFactory::RemoveDelegate(self.list, other.As(self.type)));
        });
    lang.Class<EventToken>("Event")
        .Function<&RequestOf<EventToken::Request::Add>>("__add", Params("handler"))
        .Function<&RequestOf<EventToken::Request::Remove>>("__sub", Params("handler"));
}

} // namespace

void OpenRuntime(lua_State* L) {
    OpenClasses(L);
    OpenVectors(L);

    const Module global = Module::Global(L);
    const Module lang = global.Open("Lang");
    lang.Class<RefCounted>("Object").Function<&RefCounted::ToString>("ToString");
    lang.Class<EnumValue>("Enum").Function("ToInt",
                                           [](EnumValue& self) { return self.value.value; });
    BindInteger64(lang);
    BindCallbacks(lang);
    BindVectorFunctions(global);
    // The getter of isDone takes the routine as a parameter, so AddVariable treats it as an
    // instance variable; with no setter given, scripts can only read it.
    global.Open("Engine")
        .Class<Routine::State>("Routine")
        .Property("isDone", [](Routine self) { return self.IsDone(); })
        .Function("Stop", [](Routine self) { self.Stop(); });
}

} // namespace Binding
