/*
 * Works out a class's chain of bases and the name it goes by.
 */
#include "Scripting/Binding/ClassInfo.h"

#include "Scripting/Binding/Catalogue.h"

#include <algorithm>

namespace Binding {

void ClassInfo::TraceLineage() {
    // The base is traced first, as its depth places this class: 1 there gives slot 2 here.
    if (base) {
        base->TraceLineage();
        std::ranges::copy(base->lineage, lineage);
        depth = base->depth + 1;
    }
    lineage[CheckIndex(static_cast<std::int64_t>(depth), deepest)] = this;
}

std::string ClassInfo::GetName() const {
    const Scope* const scope = Catalogue::Get().Find(*this);
    return scope && !scope->path.empty() ? scope->path : ReadableName(native);
}

} // namespace Binding
