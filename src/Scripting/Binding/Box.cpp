/*
 * Gives native objects their Lua handles and reads them back. `PushObject` looks an object up by
 * address in the `Handles` slot and makes a box only if no live one is there; `ReadObject` and
 * `TestObject` go from a handle to its object with a class check. The box of an engine object
 * watches a lifetime, a box with a `hold` keeps its object alive, and that of an asset pushed here
 * does both.
 */
#include "Scripting/Binding/Box.h"

#include "Scripting/Binding/Catalogue.h"
#include "Scripting/Binding/ScriptValue.h"

namespace Binding {

namespace {

// A handle whose object is gone fits every class, so that it reads as null and raises no type
// error. The lineage test comes first as the cheap one; `isInstance` catches interfaces.
bool Fits(const Box& box, const ClassInfo& expected) {
    const RefCounted* const object = box.Get();
    return !object || box.info->IsKnownAs(expected) || expected.isInstance(object);
}

Box& PushBox(lua_State* L, RefCounted& object, ClassInfo& info) {
    // The metatable first: a box must not hold anything before its finalizer is in place.
    Catalogue::Get().PushMetatable(L, info);
    Box* const box = new (lua_newuserdata(L, sizeof(Box))) Box{.object = &object, .info = &info};
    lua_insert(L, -2);
    lua_setmetatable(L, -2);

    PushSlot(L, Slot::Handles);
    lua_pushlightuserdata(L, &object);
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    return *box;
}

[[gnu::noinline]] void PushFirstHandle(lua_State* L, RefCounted& object, ClassInfo* declared) {
    const auto* const engineObject = dynamic_cast<const Object*>(&object);
    if (engineObject && !engineObject->IsAlive()) {
        lua_pushnil(L);
        return;
    }
    // A collection may have no scope yet for `ClassOf` to find, so its declared type is used, and
    // `PushBox` gets it published.
    ClassInfo& info =
        declared && declared->publishOnDemand ? *declared : Catalogue::Get().ClassOf(object);
    Box& box = PushBox(L, object, info);
    if (engineObject) {
        box.mortal = true;
        box.lifetime = engineObject->GetLifetime();
    }
    if (!engineObject || dynamic_cast<const Asset*>(engineObject)) {
        box.hold = Ref<RefCounted>(&object);
    }
}

} // namespace

const char Box::markOfBox = 0;

std::string Box::Describe() const {
    const RefCounted* const live = Get();
    if (const auto* const value = dynamic_cast<const ScriptValue*>(live)) {
        return value->GetTypeName();
    }
    // Only the root class has no base. Its name would tell nothing about the object, so the C++
    // type is given.
    return live && !info->base ? ReadableName(typeid(*live)) : info->GetName();
}

RefCounted* ReadObject(lua_State* L, int index, const ClassInfo& expected) {
    const Box* const box = FindBox(L, index);
    if (box ? !Fits(*box, expected) : !IsNil(L, index)) {
        ThrowExpected(L, index, expected.GetName());
    }
    return box ? box->Get() : nullptr;
}

bool TestObject(lua_State* L, int index, const ClassInfo& expected) {
    const Box* const box = FindBox(L, index);
    return box ? Fits(*box, expected) : IsNil(L, index);
}

void PushObject(lua_State* L, RefCounted* object, ClassInfo* declared) {
    if (!object) {
        lua_pushnil(L);
        return;
    }
    PushSlot(L, Slot::Handles);
    lua_pushlightuserdata(L, object);
    lua_rawget(L, -2);
    // A handle without an object is that of an earlier one at the same address.
    if (const auto* const box = static_cast<const Box*>(lua_touserdata(L, -1)); box && box->Get()) {
        lua_replace(L, -2);
        return;
    }
    lua_pop(L, 2);
    PushFirstHandle(L, *object, declared);
}

void PushNewObject(lua_State* L, Ref<RefCounted> object, ClassInfo& info) {
    Box& box = PushBox(L, *object, info);
    box.hold = std::move(object);
}

void LetGoOf(lua_State* L, RefCounted& object) {
    PushSlot(L, Slot::Handles);
    lua_pushlightuserdata(L, &object);
    lua_rawget(L, -2);
    // Only a mortal box can tell when its object has gone.
    if (auto* const box = const_cast<Box*>(FindBox(L, -1));
        box && box->mortal && box->Get() == &object) {
        // May destroy `object`, if this was the last reference; it must not be used from here on.
        box->hold = nullptr;
    }
    lua_pop(L, 2);
}

int ReleaseBox(lua_State* L) {
    // A table with weak keys can still show a finalized handle.
    if (auto* const box = const_cast<Box*>(FindBox(L, 1))) {
        // Cleared first, so that the box already reads as null if dropping `hold` destroys the
        // object.
        box->object = nullptr;
        box->hold = nullptr;
    }
    return 0;
}

} // namespace Binding
