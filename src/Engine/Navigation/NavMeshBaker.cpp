/*
 * Turns boxes and triangles into a Detour navigation mesh. Baker::Bake runs its stages in a fixed
 * order, because each one reads the Recast structure that an earlier one filled: the ground
 * becomes voxels, obstacles and margins are closed, polygons are traced, and Detour's data is
 * assembled from them. Bad input and failed library calls leave as exceptions through Require.
 */
#include "Engine/Navigation/NavMeshBaker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

inline namespace Engine {
namespace {

using Triangle = std::array<Vector3, 3>;

// Limits the cells along each side of the grid. With the default cell size of 0.25 the ground may
// be 512 units long.
constexpr int MaxCellsAcross = 2048;
constexpr float MinCellSize = 0.01f;
constexpr float MaxCellSize = 100;
/// How many height steps make one cell size.
constexpr float StepsPerCell = 8;

// Pairs a Recast allocation with the function that frees it, so that a stage can throw without
// cleaning up.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool condition, const std::string& problem) {
    if (!condition) {
        throw std::runtime_error("cannot build the navigation mesh: " + problem);
    }
}

// Brings both kinds of ground into one list of triangles. A floor gives two at the height of its
// top: the box from (0, 0, 0) to (4, 1, 2) becomes (0,1,0) (0,1,2) (4,1,2) and (0,1,0) (4,1,2)
// (4,1,0).
std::vector<Triangle> CollectGround(const NavMeshSource& source) {
    std::vector<Triangle> ground;
    for (const Bounds& floor : source.floors) {
        const Vector3 near{floor.GetMin().x, floor.GetMax().y, floor.GetMin().z};
        const Vector3 far = floor.GetMax();
        ground.push_back({near, {near.x, far.y, far.z}, far});
        ground.push_back({near, far, {far.x, far.y, near.z}});
    }
    // The loop below takes three indices at a time and would read past the end if one or two were
    // left over.
    Require(source.triangles.size() % 3 == 0, "a triangle takes three indices");
    const auto corner = [&](std::size_t i) {
        const int index = source.triangles[i];
        Require(index >= 0 && index < std::ssize(source.vertices), "an index names no vertex");
        return source.vertices[index];
    };
    for (std::size_t i = 0; i < source.triangles.size(); i += 3) {
        ground.push_back({corner(i), corner(i + 1), corner(i + 2)});
    }
    Require(!ground.empty(), "there is no ground");
    return ground;
}

// The ground must not be empty, which CollectGround ensures. The box starts at the first corner
// and not at the origin, so the origin is not drawn into it.
Bounds BoundsOf(const std::vector<Triangle>& ground) {
    Bounds bounds{ground[0][0], {}};
    for (const Triangle& triangle : ground) {
        // A NaN coordinate is refused here too, because it fails the comparison in IsNavigable.
        Require(std::ranges::all_of(triangle, IsNavigable), "the ground lies too far out");
        for (const Vector3 corner : triangle) {
            bounds.Encapsulate(corner);
        }
    }
    return bounds;
}

/// Takes the ground through Recast's stages: voxels, open space, regions, outlines, polygons.
class Baker {
public:
    // The height is rounded up and the climb down, so rounding errs against the walker. With the
    // defaults a step is 0.25 / 8 = 0.03125, the height is 2 / 0.03125 = 64 steps, and the climb
    // is 12.8, cut to 12.
    explicit Baker(const NavMeshSource& source)
        : source(source), stepHeight(source.cellSize / StepsPerCell),
          heightSteps(Clamp(CeilToInt(source.agentHeight / stepHeight), 3, 255)),
          climbSteps(Clamp(FloorToInt(source.agentClimb / stepHeight), 0, 255)) {
        Require(source.cellSize >= MinCellSize && source.cellSize <= MaxCellSize,
                "the cell size is out of range");
    }

    std::shared_ptr<const dtNavMesh> Bake() {
        Voxelise(CollectGround(source));
        FindOpenSpace();
        TracePolygons();
        return Assemble();
    }

private:
    void Voxelise(const std::vector<Triangle>& ground) {
        const Bounds bounds = BoundsOf(ground);
        const Vector3 min = bounds.GetMin();
        // Leaves eight steps of room over the highest ground, so that level ground has a grid with
        // some height too.
        const Vector3 max = bounds.GetMax() + Vector3::Up() * source.cellSize;
        const int width = CeilToInt(bounds.size.x / source.cellSize);
        const int depth = CeilToInt(bounds.size.z / source.cellSize);
        Require(width > 0 && depth > 0, "there is no ground");
        // Checked before the grid is allocated. Recast keeps span heights in a few bits, so the
        // number of steps from bottom to top has to fit as well as the number of cells.
        Require(std::max(width, depth) <= MaxCellsAcross &&
                    (max.y - min.y) / stepHeight < RC_SPAN_MAX_HEIGHT,
                "the ground is too large for its cell size");
        // Recast reads three floats from each address, so Vector3 must keep x, y and z side by
        // side in this order.
        Check(rcCreateHeightfield(&context, *voxels, width, depth, &min.x, &max.x, source.cellSize,
                                  stepHeight));
        for (const auto& [a, b, c] : ground) {
            // The absolute value makes the winding irrelevant. A slope of 30 degrees gives 0.87,
            // above the 0.71 that the default 45 degrees asks for; a wall gives 0. Ground that is
            // too steep is still rasterised, because it takes up headroom.
            const float upright = std::abs(Vector3::Cross(b - a, c - a).Normalized().y);
            const bool walkable = upright >= std::cos(ToRadians(source.agentSlope));
            Check(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x,
                                      walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *voxels,
                                      climbSteps));
        }
        // This filter can open a span that is a small step above walkable ground. The headroom
        // filter has to come after it, or spans closed for want of headroom could be opened again.
        rcFilterLowHangingWalkableObstacles(&context, climbSteps, *voxels);
        rcFilterWalkableLowHeightSpans(&context, heightSteps, *voxels);
    }

    void FindOpenSpace() {
        Check(rcBuildCompactHeightfield(&context, heightSteps, climbSteps, *voxels, *space));
        // With the defaults a box is stretched down by 64 steps, which is 2 units: one that hangs
        // 1.5 above a floor closes it, one that hangs 3 above does not.
        for (const Bounds& obstacle : source.obstacles) {
            // An obstacle that stands on the ground, or hangs within head height, closes it.
            const Vector3 min = obstacle.GetMin() + Vector3::Down() * (heightSteps * stepHeight);
            // Voxel tops lie a step above the real ground, so a box whose top is level with the
            // ground could otherwise miss it.
            const Vector3 max = obstacle.GetMax() + Vector3::Up() * stepHeight;
            Require(IsNavigable(min) && IsNavigable(max), "an obstacle lies too far out");
            rcMarkBoxArea(&context, &min.x, &max.x, RC_NULL_AREA, *space);
        }
        // Rounded up to whole cells: 0.5 / 0.25 is 2. Recast doubles the radius within 8 bits, so
        // 127 is the most that fits. Erosion comes after the obstacles so that they get the margin
        // too.
        const int radius = Clamp(CeilToInt(source.agentRadius / source.cellSize), 0, 127);
        Check(rcErodeWalkableArea(&context, radius, *space));
    }

    void TracePolygons() {
        constexpr int MergedRegionArea = 400;
        constexpr float OutlineTolerance = 1;
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        Check(rcBuildDistanceField(&context, *space));
        // The regions grow out of the distance field, which must exist by now. Small regions are
        // merged and not dropped, as the minimum area is 0; 400 cells of 0.25 by 0.25 are 25
        // square units.
        Check(rcBuildRegions(&context, *space, 0, 0, MergedRegionArea));
        Check(rcBuildContours(&context, *space, OutlineTolerance, 0, *outlines));
        Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
        // Ground that is too steep, too low or too narrow for the walker has been closed by now
        // and ends up here.
        Require(polygons->npolys > 0, "there is nowhere to stand");
        Check(rcBuildPolyMeshDetail(&context, *polygons, *space, source.cellSize * 6, stepHeight,
                                    *relief));
        // Queries pass over polygons without a flag.
        std::fill_n(polygons->flags, polygons->npolys, 1);
    }

    std::shared_ptr<const dtNavMesh> Assemble() const {
        dtNavMeshCreateParams parts{};
        parts.verts = polygons->verts;
        parts.vertCount = polygons->nverts;
        parts.polys = polygons->polys;
        parts.polyFlags = polygons->flags;
        parts.polyAreas = polygons->areas;
        parts.polyCount = polygons->npolys;
        parts.nvp = polygons->nvp;
        parts.detailMeshes = relief->meshes;
        parts.detailVerts = relief->verts;
        parts.detailVertsCount = relief->nverts;
        parts.detailTris = relief->tris;
        parts.detailTriCount = relief->ntris;
        rcVcopy(parts.bmin, polygons->bmin);
        rcVcopy(parts.bmax, polygons->bmax);
        parts.cs = source.cellSize;
        parts.ch = stepHeight;
        parts.buildBvTree = true;
        // Has to happen before dtCreateNavMeshData, which copies the bounds and the relief into
        // its own block.
        LowerOntoGround(parts);

        unsigned char* data = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&parts, &data, &size));
        const std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
        // DT_TILE_FREE_DATA hands the block to the mesh, which frees it together with itself.
        Check(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
        return mesh;
    }

    /// Voxels end one step above the ground, and Recast lifts the relief by another.
    void LowerOntoGround(dtNavMeshCreateParams& parts) const {
        // Polygon corners are stored relative to bmin, so moving it lowers them all. The relief
        // holds world positions, which have to be moved one by one.
        parts.bmin[1] -= stepHeight;
        for (int i = 0; i < relief->nverts; ++i) {
            relief->verts[i * 3 + 1] -= 2 * stepHeight;
        }
    }

    static void Check(bool succeeded) { Require(succeeded, "the ground is too intricate"); }

    // Only a reference, so the source must outlive the Baker; BakeNavMesh finishes with it in a
    // single expression.
    const NavMeshSource& source;
    // Must stay declared before the two step counts, whose initialisers divide by it.
    const float stepHeight;
    const int heightSteps;
    const int climbSteps;
    // The false turns off Recast's logging and timing.
    rcContext context{false};
    Owned<rcHeightfield> voxels{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> space{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> relief{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

} // namespace

std::shared_ptr<const dtNavMesh> BakeNavMesh(const NavMeshSource& source) {
    return Baker(source).Bake();
}

} // namespace Engine
