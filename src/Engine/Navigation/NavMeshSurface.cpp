/*
 * Keeps the enabled surfaces in one list, newest first, which OnEnable and OnDisable maintain and
 * FindCurrent searches from the front. Disabling the newest surface therefore brings back the one
 * before it.
 */
#include "Engine/Navigation/NavMeshSurface.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"

inline namespace Engine {
namespace {

/// Newest first.
std::vector<NavMeshSurface*>& Surfaces() {
    return Immortal<std::vector<NavMeshSurface*>>();
}

} // namespace

DEFINE_TYPE(NavMeshSurface) {
    table.Field<&NavMeshSurface::data>("data");
}

const NavMeshQuery* NavMeshSurface::FindCurrent() {
    for (const NavMeshSurface* surface : Surfaces()) {
        if (surface->data) {
            return surface->data->GetQuery();
        }
    }
    return nullptr;
}

void NavMeshSurface::OnEnable() {
    Surfaces().insert(Surfaces().begin(), this);
}

void NavMeshSurface::OnDisable() {
    // Searches the list, as surfaces may be disabled in any order.
    std::erase(Surfaces(), this);
}

} // namespace Engine
