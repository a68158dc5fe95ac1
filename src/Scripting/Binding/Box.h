#pragma once

#include "Scripting/Binding/ClassInfo.h"
#include "Scripting/Binding/Stack.h"

namespace Binding {

/// The userdata behind a handle. It proves itself by its size and its mark, not by its metatable,
/// so no other userdata can pass for one.
struct Box {
    /// Null once the object is destroyed.
    RefCounted* Get() const { return mortal && !lifetime.IsAlive() ? nullptr : object; }

    /// For an error text.
    std::string Describe() const;

    static const char markOfBox;

    const char* mark = &markOfBox;
    RefCounted* object;
    const ClassInfo* info;
    bool mortal = false;
    Lifetime lifetime;
    /// Empty for a scene object or a component.
    Ref<RefCounted> hold;
};

/// Null unless the value is a handle.
inline const Box* FindBox(lua_State* L, int index) {
    const auto* const box = static_cast<const Box*>(lua_touserdata(L, index));
    return box && lua_objlen(L, index) == sizeof(Box) && box->mark == &Box::markOfBox ? box
                                                                                      : nullptr;
}

/// Null unless the value is a handle of a live `T`. Never throws.
template <class T>
T* FindObject(lua_State* L, int index) {
    const Box* const box = FindBox(L, index);
    return box ? dynamic_cast<T*>(box->Get()) : nullptr;
}

/// The object, or null for nil and for a destroyed one. Throws for any other value.
RefCounted* ReadObject(lua_State* L, int index, const ClassInfo& expected);

/// Nil, or a handle of that class or one derived from it.
bool TestObject(lua_State* L, int index, const ClassInfo& expected);

/// Pushes the object's one handle, typed by its run-time class; nil for null and for a destroyed
/// object. `declared` helps to type a collection.
void PushObject(lua_State* L, RefCounted* object, ClassInfo* declared = nullptr);

/// Pushes a handle for an object that nothing else holds, of exactly the class `info`.
void PushNewObject(lua_State* L, Ref<RefCounted> object, ClassInfo& info);

/// The object's handle, if it has one, holds it no longer: the handle works while others hold the
/// object, and reads as destroyed once none does.
void LetGoOf(lua_State* L, RefCounted& object);

/// A handle's `__gc`.
int ReleaseBox(lua_State* L);

} // namespace Binding
