#include "Scripting/DelegateFactory.h"

#include "Engine/Base/Immortal.h"

#include <fmt/core.h>

using Registered = std::vector<CallbackType*>;

bool ScriptTarget::operator==(const ScriptTarget& other) const {
    const auto same = [](const Ref<LuaRef>& a, const Ref<LuaRef>& b) {
        return a && b ? a->IsSame(*b) : !a && !b;
    };
    return same(function, other.function) && same(self, other.self) && withSelf == other.withSelf;
}

std::size_t ScriptTarget::Hash() const {
    const auto hash = [](const Ref<LuaRef>& value) { return value ? value->Hash() : 0; };
    return (hash(function) * 31 + hash(self)) * 2 + (withSelf ? 1 : 0);
}

std::string CallbackType::GetName() const {
    return path.empty() ? ReadableName(native) : std::string(path);
}

void DelegateFactory::Clear() {
    for (CallbackType* type : std::exchange(Immortal<Registered>(), {})) {
        type->create = nullptr;
    }
}

void DelegateFactory::Add(CallbackType& type, const CallbackType& registration) {
    if (type.create) {
        throw std::logic_error(
            fmt::format("{} and {} are one callback type", type.path, registration.path));
    }
    type.path = registration.path;
    type.create = registration.create;
    type.describe = registration.describe;
    Immortal<Registered>().push_back(&type);
}

const std::vector<CallbackType*>& DelegateFactory::GetTypes() {
    return Immortal<Registered>();
}

CallbackList DelegateFactory::CreateDelegate(const CallbackType& type, const ScriptTarget& target) {
    if (!type.create) {
        throw std::invalid_argument(fmt::format("Delegate {} not register", type.GetName()));
    }
    return type.create(target);
}

CallbackList DelegateFactory::RemoveDelegate(CallbackList combined, const CallbackList& removed) {
    combined.Remove(removed);
    return combined;
}
