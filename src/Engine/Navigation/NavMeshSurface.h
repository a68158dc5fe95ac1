#pragma once

#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {

/// Puts a navigation mesh into the world for as long as it is enabled. Its transform is ignored.
class NavMeshSurface final : public Component {
    DECLARE_TYPE(NavMeshSurface, Component)

public:
    /// The mesh of the surface that was enabled last and has one, or null.
    static const NavMeshQuery* FindCurrent();

    Ref<NavMeshData> data;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
