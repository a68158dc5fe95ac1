#pragma once

#include "Engine/Base/Asset.h"
#include "Engine/Navigation/NavMeshQuery.h"

inline namespace Engine {

/// A navigation mesh as an asset. The file holds only its source; it is baked when it is loaded,
/// so ground that cannot be baked already stops the packer.
class NavMeshData final : public Asset, public NavMeshSource {
    DECLARE_TYPE(NavMeshData, Asset)

public:
    /// Null until its fields have been set.
    const NavMeshQuery* GetQuery() const { return query ? &*query : nullptr; }

    void OnFieldsSet() override { query.emplace(*this); }

private:
    std::optional<NavMeshQuery> query;
};

} // namespace Engine
