#include "Engine/Base/RefCounted.h"

#include <cstdlib>
#include <cxxabi.h>
#include <limits>

inline namespace Engine {

std::string RefCounted::ToString() const {
    return ReadableName(typeid(*this));
}

void RefCounted::DropReference() const noexcept {
    if (references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        // A destructor may wrap `this` once more, to take its callback off a list.
        references.store(std::numeric_limits<int>::max() / 2, std::memory_order_relaxed);
        delete this;
    }
}

std::string ReadableName(const std::type_info& type) {
    char* const demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

} // namespace Engine
