/*
 * Gives scripts the members of the native collections. PublishCollection selects a BindCollection
 * overload by type; arrays and lists pass through BindItems, which names the class, binds what
 * both share and returns the binder, so that a list can chain its own members on, while
 * dictionaries bind everything themselves. The lambdas work on the live collection, whereas Keys
 * and ToTable return a plain Lua table of copies.
 */
#pragma once

// The end of Module.h: the members of arrays, lists and dictionaries. Each element type's class is
// published when it is first needed. `get_Item` and `set_Item` serve `handle[key]`.

namespace Binding {

template <class Items, class T = typename Items::Item>
ClassBinder<Items> BindItems(lua_State* L, const char* kind, const char* countName) {
    // The parentheses make the addition start from a std::string, as two character pointers cannot
    // be added. An array of int becomes Lang.Array<integer>.
    Module::Name(L, classOf<Items>, kind + ("<" + Marshal<T>::Name() + ">"));
    return Module::Global(L)
        .Extend<Items>()
        .template Property<&Items::GetCount>(countName)
        .template Function<&Items::GetCount>("__len")
        .Function("get_Item", Params("index"),
                  [](Items& self, int index) -> T { return self.At(index); })
        .Function("set_Item", Params("index", "item"),
                  [](Items& self, int index, T item) { self.At(index) = std::move(item); })
        .Function("ToTable", [](Items& self) { return Table<T>{self.items}; });
}

template <class T>
void BindCollection(lua_State* L, Array<T>*) {
    BindItems<Array<T>>(L, "Lang.Array", "Length");
}

template <class T>
void BindCollection(lua_State* L, List<T>*) {
    BindItems<List<T>>(L, "Lang.List", "Count")
        .Function("Add", Params("item"),
                  [](List<T>& self, T item) { self.items.push_back(std::move(item)); })
        .Function("Insert", Params("index", "item"),
                  [](List<T>& self, int index, T item) {
                      // The bound is one above the size because inserting at the end is allowed:
                      // with three items, index 3 appends.
                      CheckIndex(index, self.items.size() + 1);
                      self.items.insert(self.items.begin() + index, std::move(item));
                  })
        .Function("RemoveAt", Params("index"),
                  [](List<T>& self, int index) {
                      // No extra place here: end() is a valid position for insert but not for
                      // erase.
                      CheckIndex(index, self.items.size());
                      self.items.erase(self.items.begin() + index);
                  })
        .Function("Clear", [](List<T>& self) { self.items.clear(); });
}

template <class Key, class Value>
void BindCollection(lua_State* L, Dictionary<Key, Value>*) {
    using Self = Dictionary<Key, Value>;
    Module::Name(L, classOf<Self>,
                 "Lang.Dictionary<" + JoinNames({Marshal<Key>::Name(), Marshal<Value>::Name()}) +
                     ">");
    Module::Global(L)
        .Extend<Self>()
        .Property("Count", [](Self& self) { return static_cast<int>(self.items.size()); })
        .Property("Keys",
                  [](Self& self) {
                      // A snapshot, so a script may remove entries while it walks the keys.
                      Table<Key> keys;
                      for (const auto& entry : self.items) {
                          keys.items.push_back(entry.first);
                      }
                      return keys;
                  })
        .Function("get_Item", Params("key"),
                  [](Self& self, Key key) {
                      // The lookup leaves the dictionary as it is, where operator[] would insert a
                      // missing key. The empty optional is pushed as nil, so a script gets nil and
                      // no error.
                      const auto found = self.items.find(key);
                      return found == self.items.end() ? std::nullopt
                                                       : std::optional(found->second);
                  })
        .Function("set_Item", Params("key", "value"),
                  [](Self& self, Key key, Value value) { self.items[key] = std::move(value); })
        .Function("ContainsKey", Params("key"),
                  [](Self& self, Key key) { return self.items.contains(key); })
        .Function("Remove", Params("key"),
                  [](Self& self, Key key) { return self.items.erase(key) > 0; })
        .Function("Clear", [](Self& self) { self.items.clear(); });
}

template <class Collection>
void PublishCollection(lua_State* L) {
    // The pointer is only a tag: its type selects the overload, and none of them reads it.
    BindCollection(L, static_cast<Collection*>(nullptr));
}

} // namespace Binding
