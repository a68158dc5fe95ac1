#include "GamePlay/WorldMap/CTerritoryHelper.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Render/Mesh.h"
#include "GamePlay/WorldMap/TerritoryOutlines.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace {

using TerritoryType = CTerritoryHelper::TerritoryType;

/// How one build draws its band.
struct Style {
    float width = 0;
    /// Texture v on the band's inner edge.
    float ratio = 0;
    /// A plain border stretches the texture once along each side; a dotted one repeats it along
    /// the side's length.
    bool isPlain = false;
    bool isRound = false;
    /// How far a rounded corner's arc begins from the corner, and its later points.
    std::array<float, 6> arc{};
};

Style StyleOf(int type, bool isRound, int gridLength) {
    const auto length = static_cast<float>(gridLength);
    Style style;
    style.width =
        type == static_cast<int>(TerritoryType::NormalDot) && !isRound ? length : 0.7f * length;
    style.ratio = type == static_cast<int>(TerritoryType::OnlyDot)     ? 10.0f
                  : type == static_cast<int>(TerritoryType::NormalDot) ? 3.0f
                                                                       : 5.0f;
    style.isPlain = type == static_cast<int>(TerritoryType::Normal);
    style.isRound = isRound;
    const std::array<float, 6> steps{0.15625f, 0.09375f, 0.05625f, 0.01875f, 0.00625f, 0};
    for (std::size_t j = 0; j < steps.size(); ++j) {
        style.arc[j] = length * steps[j];
    }
    return style;
}

/// Whether the way from `a` through `p` to `c` turns clockwise seen from above: towards the
/// owned cells, which lie on the right of every outline.
bool TurnsInward(Vector3 a, Vector3 p, Vector3 c) {
    return Vector3::Cross(p - a, c - p).y > 0;
}

/// Where `c` lies along the way from `a` to `b`, 1 being `b`: negative behind `a`.
float Along(Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 way = b - a;
    const float length = way.Magnitude();
    if (length == 0) {
        return 0;
    }
    const Vector3 projected = Vector3::Project(c - a, way);
    const float share = projected.Magnitude() / length;
    return projected.Normalized() == way.Normalized() ? share : -share;
}

/// A corner of a loop, with its neighbours.
struct Corner {
    Vector3 before;
    Vector3 point;
    Vector3 after;
    /// Towards `before` and towards `after`.
    Vector3 in;
    Vector3 out;
    Vector3 bisector;
    /// The texture's u over the side that ends here.
    float length = 0;
    int index = 0;
    int beforeIndex = 0;

    Corner(std::span<const Vector3> loop, int i, const Style& style) : index(i) {
        const int n = static_cast<int>(loop.size());
        beforeIndex = (i + n - 1) % n;
        before = loop[beforeIndex];
        point = loop[i];
        after = loop[(i + 1) % n];
        in = (before - point).Normalized();
        out = (after - point).Normalized();
        bisector = (in + out).Normalized();
        length = style.isPlain ? 1.0f : std::max(Vector3::Distance(before, point), 0.7f);
    }
};

/// What every build reuses.
struct Work {
    TerritoryOutlines outlines;
    /// The loop without the corners in the middle of its straight sides.
    std::vector<Vector3> loop;
    /// Sharp corners share their vertices: the vertex of each corner and then of its inner point,
    /// or -1.
    std::vector<int> shared;
    Mesh::Lists lists;
};

class Band {
public:
    Band(Work& work, const Style& style) : work(work), lists(work.lists), style(style) {}

    void Add(std::span<const Vector3> outline) {
        KeepTurns(outline);
        const std::span<const Vector3> loop = work.loop;
        if (loop.size() < 3) {
            return;
        }
        const Corner last(loop, static_cast<int>(loop.size()) - 1, style);
        const Vector3 offset = last.point + last.bisector * style.width;
        if (TurnsInward(last.before, last.point, last.after)) {
            inner = offset;
        } else if (style.isRound) {
            inner = 2.0f * (last.point + 2.5f * last.out) - offset;
        } else {
            inner = last.point - last.bisector * style.width;
        }
        work.shared.assign(2 * loop.size(), -1);
        for (int i = 0; i < static_cast<int>(loop.size()); ++i) {
            const Corner corner(loop, i, style);
            if (style.isRound) {
                AddRound(corner);
            } else {
                AddSharp(corner, static_cast<int>(loop.size()));
            }
        }
    }

private:
    void KeepTurns(std::span<const Vector3> outline) {
        work.loop.clear();
        const std::size_t n = outline.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Vector3 point = outline[i];
            const Vector3 coming = (point - outline[(i + n - 1) % n]).Normalized();
            const Vector3 going = (outline[(i + 1) % n] - point).Normalized();
            if (!(coming == going)) {
                work.loop.push_back(point);
            }
        }
    }

    int Vertex(Vector3 position, Vector2 uv) {
        lists.vertices.push_back(position);
        lists.uv.push_back(uv);
        return static_cast<int>(lists.vertices.size()) - 1;
    }

    /// The vertex of `slot`, added with `position` and `uv` unless it is there.
    int Shared(int slot, Vector3 position, Vector2 uv) {
        int& vertex = work.shared[slot];
        if (vertex < 0) {
            vertex = Vertex(position, uv);
        }
        return vertex;
    }

    void Triangle(int a, int b, int c) { lists.triangles.insert(lists.triangles.end(), {a, b, c}); }

    void AddSharp(const Corner& c, int n) {
        const bool isConvex = TurnsInward(c.before, c.point, c.after);
        const Vector3 offset = c.point + (isConvex ? 1.0f : -1.0f) * c.bisector * style.width;
        const float share = Along(c.point, c.before, offset);
        const float d = c.length;
        const int before = Shared(c.beforeIndex, c.before, {d, 0});
        const int point = Shared(c.index, c.point, {0, 0});
        const int outer = Shared(n + c.index, offset, {d * share, style.ratio});
        const int beforeOuter = Shared(n + c.beforeIndex, inner, {d - d * share, style.ratio});
        Triangle(before, point, outer);
        Triangle(before, outer, beforeOuter);
        inner = offset;
    }

    void AddRound(const Corner& c) {
        const auto k = static_cast<int>(lists.vertices.size());
        const std::array<float, 6>& arc = style.arc;
        const Vector3 from = c.before - c.in * arc[0];
        std::array<Vector3, 6> curve;
        for (std::size_t j = 0; j < curve.size(); ++j) {
            curve[j] = c.point + c.in * arc[j] + c.out * arc[5 - j];
        }
        const Vector3 offset = c.point + c.bisector * style.width;
        const float d = c.length;
        if (TurnsInward(from, c.point, c.after)) {
            Vertex(from, {0, 0});
            Vertex(curve[0], {d, 0});
            Vertex(offset, {d - d * Along(c.point, from, offset), style.ratio});
            Vertex(inner, {d * Along(from, c.point, inner), style.ratio});
            Triangle(k, k + 1, k + 2);
            Triangle(k, k + 2, k + 3);
            // A fan from the inner point to the arc.
            float u = 0;
            for (int j = 0; j < 5; ++j) {
                const float e = Vector3::Distance(curve[j], curve[j + 1]);
                Vertex(curve[j], {u, 0});
                Vertex(curve[j + 1], {u + e, 0});
                u += e;
                Vertex(offset, {e * Along(curve[j], curve[j + 1], offset), style.ratio});
                Triangle(k + 4 + 3 * j, k + 5 + 3 * j, k + 6 + 3 * j);
            }
            inner = offset;
            return;
        }
        // The offset lies outside here: a strip between the arc and its mirror image.
        std::array<Vector3, 6> mirrored;
        for (std::size_t j = 0; j < curve.size(); ++j) {
            mirrored[j] = 2.0f * curve[j] - offset;
        }
        Vertex(from, {0, 0});
        Vertex(curve[0], {d, 0});
        Vertex(mirrored[0], {d - d * Along(curve[0], from, mirrored[0]), style.ratio});
        Vertex(inner, {d * Along(from, curve[0], inner), style.ratio});
        Triangle(k, k + 1, k + 2);
        Triangle(k, k + 2, k + 3);
        float u = 0;
        for (int j = 0; j < 5; ++j) {
            const float e = 2 * Vector3::Distance(curve[j], curve[j + 1]);
            Vertex(curve[j], {u, 0});
            Vertex(mirrored[j],
                   {u + 0.9f * e * Along(curve[j], curve[j + 1], mirrored[j]), style.ratio});
            u += e;
            Vertex(curve[j + 1], {j < 3 ? u : u - 0.07f * static_cast<float>(j - 3), 0});
            Vertex(mirrored[j + 1],
                   {u - 0.9f * e * Along(curve[j + 1], curve[j], mirrored[j + 1]), style.ratio});
            const int s = k + 4 * j;
            Triangle(s + 4, s + 6, s + 5);
            Triangle(s + 6, s + 7, s + 5);
        }
        inner = mirrored[5];
    }

    Work& work;
    Mesh::Lists& lists;
    const Style& style;
    /// The inner point of the corner before.
    Vector3 inner;
};

} // namespace

void CTerritoryHelper::SetCfgData(int grid_length) {
    if (grid_length <= 0 || grid_length % 2 != 0) {
        throw std::invalid_argument(
            fmt::format("a territory's cell size must be even and positive, not {}", grid_length));
    }
    gridLength = grid_length;
}

void CTerritoryHelper::CreateTerritory(Mesh& mesh, std::span<const int> points, int type,
                                       bool isRound) {
    if (gridLength == 0) {
        throw std::logic_error("the territory helper needs its cell size: call SetCfgData first");
    }
    const Style style = StyleOf(type, isRound, gridLength);
    Work& work = Immortal<Work>();
    mesh.Clear();
    work.lists.vertices.clear();
    work.lists.uv.clear();
    work.lists.triangles.clear();
    work.outlines.Find(points, gridLength);
    Band band(work, style);
    for (int i = 0; i < work.outlines.GetLoopCount(); ++i) {
        // Too short to enclose a cell.
        if (work.outlines.GetLoop(i).size() > 3) {
            band.Add(work.outlines.GetLoop(i));
        }
    }
    mesh.SetVertices(work.lists.vertices);
    mesh.SetUVs(0, work.lists.uv);
    mesh.SetTriangles(work.lists.triangles);
}
