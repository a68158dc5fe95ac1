#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "GamePlay/WorldMap/CTerritoryHelper.h"
#include "GamePlay/WorldMap/TerritoryOutlines.h"
#include "Support/Pictures.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cmath>

namespace {

using namespace Testing;
using Type = CTerritoryHelper::TerritoryType;

constexpr int cellSize = 64;

int Key(int x, int y) {
    return x * TerritoryOutlines::keyFactor + y;
}

/// A loop's corners in cells, as "x,y x,y ...".
std::string Cells(std::span<const Vector3> loop) {
    std::string text;
    for (const Vector3 corner : loop) {
        text += fmt::format("{}{},{}", text.empty() ? "" : " ", corner.x / cellSize,
                            corner.z / cellSize);
    }
    return text;
}

struct Shape {
    const char* name;
    std::vector<int> cells;
    std::vector<std::string> loops;
    /// Vertices and triangles, sharp and then rounded.
    std::array<int, 4> counts;
    /// Whether the band's inner edge lies on the cells.
    bool isInside = true;
};

// The 3 x 3 block has its collinear corners in the outline, but not in the band. Corners that turn
// inward make a quad and a fan of 5 (19 vertices, 7 triangles); those that turn outward a quad and
// a strip of 10 (24 and 12).
const Shape shapes[] = {
    {"OneCell", {Key(3, 5)}, {"4,6 4,5 3,5 3,6"}, {8, 8, 4 * 19, 4 * 7}},
    {"LShape",
     {Key(0, 0), Key(1, 0), Key(0, 1)},
     {"2,1 2,0 1,0 0,0 0,1 0,2 1,2 1,1"},
     {12, 12, 5 * 19 + 24, 5 * 7 + 12}},
    {"BlockWithoutCentre",
     {Key(0, 0), Key(1, 0), Key(2, 0), Key(0, 1), Key(2, 1), Key(0, 2), Key(1, 2), Key(2, 2)},
     {"3,3 3,2 3,1 3,0 2,0 1,0 0,0 0,1 0,2 0,3 1,3 2,3", "2,2 1,2 1,1 2,1"},
     {16, 16, 4 * 19 + 4 * 24, 4 * 7 + 4 * 12}},
    {"TouchingAtACorner",
     {Key(0, 0), Key(1, 1)},
     {"2,2 2,1 1,1 1,2", "1,1 1,0 0,0 0,1"},
     {16, 16, 8 * 19, 8 * 7}},
    // The other diagonal: at the shared corner the walk takes the cell on the upper left first,
    // so one loop crosses itself there, turning outward twice, and the band's two inner points
    // there lie on the empty cells.
    {"TouchingTheOtherWay",
     {Key(1, 0), Key(0, 1)},
     {"2,1 2,0 1,0 1,1 0,1 0,2 1,2 1,1"},
     {16, 16, 6 * 19 + 2 * 24, 6 * 7 + 2 * 12},
     false},
    {"TwoIslands",
     {Key(0, 0), Key(5, 0)},
     {"6,1 6,0 5,0 5,1", "1,1 1,0 0,0 0,1"},
     {16, 16, 152, 56}},
    {"WideBlock",
     {Key(2, 0), Key(0, 0), Key(1, 0)},
     {"3,1 3,0 2,0 1,0 0,0 0,1 1,1 2,1"},
     {8, 8, 76, 28}},
};

class Territory : public testing::TestWithParam<Shape> {
protected:
    /// Whether the point lies on one of the cells, edges included.
    static bool IsOnCells(Vector3 point, const std::vector<int>& cells) {
        return std::ranges::any_of(cells, [point](int key) {
            const float x = static_cast<float>(key / TerritoryOutlines::keyFactor * cellSize);
            const float z = static_cast<float>(key % TerritoryOutlines::keyFactor * cellSize);
            constexpr float slack = 1e-3f;
            return point.x >= x - slack && point.x <= x + cellSize + slack &&
                   point.z >= z - slack && point.z <= z + cellSize + slack;
        });
    }
};

TEST_P(Territory, OutlinesRunClockwiseOutsideAndTheBandKeepsToTheCells) {
    const Shape& shape = GetParam();
    TerritoryOutlines outlines;
    outlines.Find(shape.cells, cellSize);
    std::vector<std::string> loops;
    for (int i = 0; i < outlines.GetLoopCount(); ++i) {
        loops.push_back(Cells(outlines.GetLoop(i)));
    }
    EXPECT_EQ(loops, shape.loops);

    CTerritoryHelper helper;
    helper.SetCfgData(cellSize);
    const Ref<Mesh> mesh = MakeRef<Mesh>();
    for (const bool isRound : {false, true}) {
        SCOPED_TRACE(isRound ? "rounded" : "sharp");
        helper.CreateTerritory(*mesh, shape.cells, static_cast<int>(Type::Normal), isRound);
        EXPECT_EQ(mesh->GetVertexCount(), shape.counts[isRound ? 2 : 0]);
        EXPECT_EQ(mesh->GetTriangles().size(), 3u * shape.counts[isRound ? 3 : 1]);
        EXPECT_EQ(mesh->GetUVs(0).size(), mesh->GetVertices().size());
        // A rounded corner that turns outward cuts across the empty cell by less than its arc.
        for (std::size_t i = 0; i < mesh->GetVertices().size() && shape.isInside; ++i) {
            const Vector3 vertex = mesh->GetVertices()[i];
            if (mesh->GetUVs(0)[i].y > 0) {
                ASSERT_TRUE(IsOnCells(vertex, shape.cells)) << vertex.x << ", " << vertex.z;
            }
        }
    }
}

// A territory whose box is mostly empty keeps its cells and points in hash maps instead of grids
// over the box: the same outlines must come out.
TEST_P(Territory, AScatteredTerritoryHasTheOutlinesOfACompactOne) {
    const Shape& shape = GetParam();
    std::vector<int> cells = shape.cells;
    cells.push_back(Key(300, 1000));
    TerritoryOutlines outlines;
    outlines.Find(cells, cellSize);
    std::vector<std::string> loops;
    for (int i = 0; i < outlines.GetLoopCount(); ++i) {
        loops.push_back(Cells(outlines.GetLoop(i)));
    }
    std::vector<std::string> expected{"301,1001 301,1000 300,1000 300,1001"};
    expected.insert(expected.end(), shape.loops.begin(), shape.loops.end());
    EXPECT_EQ(loops, expected);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Territory, testing::ValuesIn(shapes),
                         [](const auto& info) { return info.param.name; });

TEST(Territory, ASharpCellSharesItsVerticesAndStretchesThePlainTextureOncePerSide) {
    CTerritoryHelper helper;
    helper.SetCfgData(cellSize);
    const Ref<Mesh> mesh = MakeRef<Mesh>();
    helper.CreateTerritory(*mesh, std::vector{Key(0, 0)}, static_cast<int>(Type::Normal), false);
    // The band's first side runs from the loop's last corner to its first.
    EXPECT_THAT(mesh->GetVertices(),
                testing::ElementsAre(Vector3{0, 0, 64}, Vector3{64, 0, 64}, testing::_, testing::_,
                                     Vector3{64, 0, 0}, testing::_, Vector3{0, 0, 0}, testing::_));
    // The inner point lies halfway along the side, less the band's width across a diagonal.
    const float share = (0.7f * 64 / std::sqrt(2.0f)) / 64;
    const std::vector<Vector2>& uv = mesh->GetUVs(0);
    EXPECT_EQ(uv[0], (Vector2{1, 0}));
    for (const int corner : {1, 4, 6}) {
        EXPECT_EQ(uv[corner], (Vector2{0, 0}));
    }
    EXPECT_EQ(uv[2], (Vector2{share, 5}));
    EXPECT_EQ(uv[3], (Vector2{1 - share, 5}));
    EXPECT_THAT(mesh->GetTriangles(), testing::ElementsAre(0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2, 4, 6,
                                                           7, 4, 7, 5, 6, 0, 3, 6, 3, 7));
}

TEST(Territory, EachStyleHasItsWidthTextureLengthAndRatio) {
    struct Case {
        Type type;
        bool isRound;
        float width;
        /// The texture's u along a side of 64.
        float length;
        float ratio;
    };
    const Case cases[] = {
        {Type::Normal, false, 44.8f, 1, 5},          {Type::NormalDot, false, 64, 64, 3},
        {Type::OnlyDot, false, 44.8f, 64, 10},       {Type::Normal, true, 44.8f, 1, 5},
        {Type::NormalDot, true, 44.8f, 64, 3},       {Type::OnlyDot, true, 44.8f, 64, 10},
        {static_cast<Type>(7), false, 44.8f, 64, 5},
    };
    CTerritoryHelper helper;
    helper.SetCfgData(cellSize);
    const Ref<Mesh> mesh = MakeRef<Mesh>();
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("type {} {}", static_cast<int>(c.type), c.isRound));
        helper.CreateTerritory(*mesh, std::vector{Key(0, 0)}, static_cast<int>(c.type), c.isRound);
        // Sharp: the side's start, the corner (64, 64), its inner point. Rounded: the side's
        // start, where the arc begins, the corner's inner point.
        const std::vector<Vector3>& vertices = mesh->GetVertices();
        const std::vector<Vector2>& uv = mesh->GetUVs(0);
        EXPECT_NEAR(Vector3::Distance(vertices[2], {64, 0, 64}), c.width, 1e-3f);
        EXPECT_FLOAT_EQ((c.isRound ? uv[1] : uv[0]).x, c.length);
        EXPECT_FLOAT_EQ(uv[2].y, c.ratio);
    }
}

TEST(Territory, ARoundedCornerArcsFromTheSidesAtTheirCornerOffsets) {
    CTerritoryHelper helper;
    helper.SetCfgData(16);
    const Ref<Mesh> mesh = MakeRef<Mesh>();
    helper.CreateTerritory(*mesh, std::vector{Key(0, 0)}, static_cast<int>(Type::Normal), true);
    const std::vector<Vector3>& vertices = mesh->GetVertices();
    // The first corner is (16, 16), its side comes from (0, 16) and leaves towards (16, 0).
    EXPECT_EQ(vertices[0], (Vector3{2.5f, 0, 16}));
    EXPECT_EQ(vertices[1], (Vector3{13.5f, 0, 16}));
    const Vector3 arc[] = {{13.5f, 0, 16},    {14.5f, 0, 15.9f}, {15.1f, 0, 15.7f},
                           {15.7f, 0, 15.1f}, {15.9f, 0, 14.5f}, {16, 0, 13.5f}};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(vertices[4 + 3 * j], arc[j]) << j;
        EXPECT_EQ(vertices[5 + 3 * j], arc[j + 1]) << j;
        EXPECT_EQ(vertices[6 + 3 * j], vertices[2]) << "the fan's centre";
    }
}

TEST(Territory, CellsBeyondTheKeysOrRepeatedAreRefusedByNameAndLeaveTheMeshEmpty) {
    CTerritoryHelper helper;
    helper.SetCfgData(cellSize);
    const Ref<Mesh> mesh = MakeRef<Mesh>();
    // The furthest cell whose corners have keys: x 335 · 64 = 21440, z 1562 · 64 = 99968.
    const int furthest = Key(334, 1561);
    helper.CreateTerritory(*mesh, std::vector{furthest, furthest - 1}, 1, false);
    EXPECT_EQ(mesh->GetVertexCount(), 8);
    EXPECT_EQ(mesh->GetBounds().GetMax(), (Vector3{21440, 0, 99968}));

    const struct {
        int key;
        const char* error;
    } cases[] = {
        {-1, "the territory's cell -1 is negative"},
        {INT32_MAX, "the territory's cell 2147483647 lies beyond x 21473 or z 99999"},
        {furthest + 1, "the territory's cell 33401562 lies beyond"},
        {Key(335, 0), "the territory's cell 33500000 lies beyond"},
        {Key(3, 3), "the territory's cell 300003 is repeated"},
    };
    for (const auto& c : cases) {
        helper.CreateTerritory(*mesh, std::vector{furthest}, 1, true);
        ASSERT_GT(mesh->GetVertexCount(), 0);
        EXPECT_THAT(
            [&] {
                helper.CreateTerritory(*mesh, std::vector{Key(3, 3), c.key}, 1, true);
            },
            testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(c.error)));
        EXPECT_EQ(mesh->GetVertexCount(), 0) << c.key;
        EXPECT_TRUE(mesh->GetTriangles().empty());
    }
}

TEST(Territory, TheCellSizeIsEvenAndPositiveAndComesBeforeTheFirstBuild) {
    CTerritoryHelper helper;
    const Ref<Mesh> mesh = Mesh::CreatePrimitive(PrimitiveType::Quad);
    EXPECT_THAT([&] { helper.CreateTerritory(*mesh, std::vector{0}, 1, false); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("SetCfgData")));
    EXPECT_EQ(mesh->GetVertexCount(), 4) << "a build that cannot start changes nothing";
    for (const int size : {0, 7, -64, -1, INT32_MIN}) {
        EXPECT_THROW(helper.SetCfgData(size), std::invalid_argument) << size;
    }
    helper.SetCfgData(2);
    EXPECT_THROW(helper.SetCfgData(3), std::invalid_argument);
    helper.CreateTerritory(*mesh, std::vector{0}, 1, false);
    EXPECT_EQ(mesh->GetBounds().GetMax(), (Vector3{2, 0, 2})) << "the size before the refusal";
    helper.CreateTerritory(*mesh, {}, 1, false);
    EXPECT_EQ(mesh->GetVertexCount(), 0);
}

/// Draws `mesh` flat on the ground in one colour, `x` to the right.
void Draw(const Ref<Mesh>& mesh, Color color, float x) {
    const Handle<SceneObject> object = SceneObject::Create("Territory");
    object->GetTransform().SetPosition({x, 0, 0});
    object->AddComponent<MeshFilter>()->sharedMesh = mesh;
    const Handle<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Material::WithShader("Unlit"));
    renderer->GetSharedMaterial()->SetMainColor(color);
}

TEST(Territory, APictureOfASharpAndARoundedBorderAroundAHole) {
    // Rows from the top; the hole is three cells.
    const char* const rows[] = {
        "..XXX...", ".XXXXXX.", "XXX..XXX", "XXX.XXX.", ".XXXXXX.", "..XXXX..",
    };
    std::vector<int> cells;
    Mesh::Lists ground;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (rows[5 - y][x] == 'X') {
                cells.push_back(Key(x, y));
                const Vector3 corner{x * 16.0f, -1, y * 16.0f};
                const auto first = static_cast<int>(ground.vertices.size());
                ground.vertices.insert(ground.vertices.end(),
                                       {corner, corner + Vector3{0, 0, 16},
                                        corner + Vector3{16, 0, 16}, corner + Vector3{16, 0, 0}});
                ground.triangles.insert(ground.triangles.end(),
                                        {first, first + 1, first + 2, first, first + 2, first + 3});
            }
        }
    }
    OpenScreen(320, 128);
    const Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({150, 10, 48});
    camera->GetTransform().SetEulerAngles({90, 0, 0});
    camera->orthographic = true;
    camera->orthographicSize = 64;
    camera->backgroundColor = Color::Black();

    const Ref<Mesh> cellMesh = MakeRef<Mesh>();
    cellMesh->Exchange(ground);
    CTerritoryHelper helper;
    helper.SetCfgData(16);
    const Ref<Mesh> sharp = MakeRef<Mesh>();
    helper.CreateTerritory(*sharp, cells, static_cast<int>(Type::Normal), false);
    const Ref<Mesh> rounded = MakeRef<Mesh>();
    helper.CreateTerritory(*rounded, cells, static_cast<int>(Type::NormalDot), true);
    for (const float x : {0.0f, 160.0f}) {
        Draw(cellMesh, {0.3f, 0.3f, 0.3f}, x);
    }
    Draw(sharp, Color::Red(), 0);
    Draw(rounded, Color::Green(), 160);

    const Bitmap picture = DrawFrame();
    EXPECT_TRUE(MatchesReference(picture, "TerritoryBorders"));
}

} // namespace
