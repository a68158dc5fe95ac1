#pragma once

#include "Engine/Base/RefCounted.h"

#include <span>

inline namespace Engine {
class Mesh;
} // namespace Engine

/// Builds the mesh that draws an alliance territory's borders on the world map: a band along the
/// inside of every outline of its owned cells (see `TerritoryOutlines`), around the outside, each
/// hole and each island, with sharp or rounded corners. Texture u runs along the band and v across
/// it, from 0 on the border to the style's ratio on the band's inner edge.
///
/// The scripts make one, give it the cell size once and build as often as the territory changes;
/// they own the mesh and whatever draws it. The working tables are shared by every helper, so that
/// a rebuild allocates only what a larger territory needs. Main thread.
class CTerritoryHelper final : public RefCounted {
public:
    enum class TerritoryType { Normal = 1, NormalDot = 2, OnlyDot = 3 };

    /// The cell size in world units, which must be even and positive: the outlines step half a
    /// cell at a time. Throws `std::invalid_argument` for any other, and keeps the one before.
    void SetCfgData(int grid_length);

    /// Replaces everything in `mesh` with the band around the cells of the grid keys `points`,
    /// x · 100000 + y for cell (x, y). `type` is a `TerritoryType`; another number draws as a
    /// dotted style. Throws `std::logic_error` before `SetCfgData`, and `std::invalid_argument` for
    /// a key that is repeated, negative or beyond the map (see `TerritoryOutlines::Find`), which
    /// leaves the mesh empty.
    void CreateTerritory(Mesh& mesh, std::span<const int> points, int type, bool isRound);

private:
    int gridLength = 0;
};
