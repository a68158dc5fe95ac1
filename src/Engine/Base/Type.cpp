/*
 * Registers a run-time description for each class under its name and uses it to find, fill, copy
 * and release the members of objects. A description lists just what its own class declares, so
 * work on a whole object climbs from the class through `base` to the root. Construction fills the
 * registry that `Find` searches, and a name can be taken once. `Read` and `Copy` set the fields
 * first and call `OnFieldsSet` last.
 */
#include "Engine/Base/Type.h"

#include "Engine/Base/Authored.h"
#include "Engine/Base/Immortal.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>

inline namespace Engine {

namespace {

using TypesByName = std::unordered_map<std::string_view, const Type*>;

template <class Info>
const Info* FindByName(const std::vector<Info>& infos, std::string_view name) {
    const auto found = std::ranges::find(infos, name, &Info::name);
    return found == infos.end() ? nullptr : &*found;
}

// The climb starts at the most derived class, so its member hides one of the same name in a base.
template <class Info>
const Info* FindInherited(const Type* type, std::vector<Info> Members::*kind,
                          std::string_view name) {
    for (; type; type = type->GetBase()) {
        if (const Info* const found = FindByName(type->GetOwnMembers().*kind, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

const FieldInfo* Members::FindField(std::string_view name) const {
    return FindByName(fields, name);
}

// Both pointers must be owners of the kind these fields were declared for, since the same `locate`
// is applied to each. It takes a mutable owner, hence the cast; `copy` then sees the source as
// const.
void Members::CopyFields(void* to, const void* from, const CopyMap& copies) const {
    for (const FieldInfo& field : fields) {
        field.copy(field.locate(to), field.locate(const_cast<void*>(from)), copies);
    }
}

Type::Type(std::string_view name, const Type* base, Factory factory, unsigned phases,
           Members members)
    : name(name), base(base), factory(factory), phases(phases), members(std::move(members)) {
    // `emplace` leaves an existing entry alone and reports false, so the earlier type stays
    // registered. The key is a view, so the characters of the name must live as long as the
    // registry.
    if (!Immortal<TypesByName>().emplace(name, this).second) {
        throw std::logic_error(fmt::format("two types are named {}", name));
    }
}

const Type* Type::Find(std::string_view name) {
    const auto& types = Immortal<TypesByName>();
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

Ref<Object> Type::Create() const {
    if (!factory) {
        throw std::invalid_argument(fmt::format("a {} cannot be created by its type", name));
    }
    return factory();
}

const FieldInfo* Type::FindField(std::string_view fieldName) const {
    return FindInherited(this, &Members::fields, fieldName);
}

const MethodInfo* Type::FindMethod(std::string_view methodName) const {
    return FindInherited(this, &Members::methods, methodName);
}

void Type::Read(Object& object, const Authored& source, std::string_view skipped) const {
    for (const auto& [key, value] : source.GetMembers()) {
        // The member `skipped` is passed over whether or not it is also a field.
        if (const FieldInfo* const field = FindField(key); field && key != skipped) {
            field->read(field->locate(&object), value);
        } else if (key != skipped) {
            value.Fail(fmt::format("{} has no such field", name));
        }
    }
    try {
        object.OnFieldsSet();
    } catch (const std::exception& error) {
        source.Fail(error.what());
    }
}

void Type::Copy(Object& to, const Object& from, const CopyMap& copies) const {
    for (const Type* type = this; type; type = type->base) {
        type->members.CopyFields(&to, &from, copies);
    }
    // Called once, after the whole chain is copied, so the object sees the fields of its bases in
    // place too.
    to.OnFieldsSet();
}

void Type::DropCallbacks(Object& object) const {
    for (const Type* type = this; type; type = type->base) {
        for (const CallbackInfo& callback : type->members.callbacks) {
            callback.drop(object);
        }
    }
}

bool Type::ListsCallback(const void* key) const {
    for (const Type* type = this; type; type = type->base) {
        for (const CallbackInfo& callback : type->members.callbacks) {
            if (callback.key == key) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Engine
