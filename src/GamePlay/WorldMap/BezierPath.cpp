/*
 * Turns control points into a list of points along their Bezier curve. The member overload gathers
 * the positions of the live control objects and passes them to the static one, which steps `t`
 * from 0 to 1 and asks `UnlimitBezierCurve` for each point.
 */
#include "GamePlay/WorldMap/BezierPath.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Transform.h"

#include <fmt/format.h>

#include <stdexcept>

DEFINE_TYPE(BezierPath) {
    table.Field<&BezierPath::transformList>("transformList");
}

namespace {

constexpr const char* badResolution = "resolution should not be 0!";

/// One list for every call, so that sampling allocates only the copy that it hands out.
std::vector<Vector3>& SharedPoints() {
    static std::vector<Vector3> points;
    return points;
}

} // namespace

Ref<Array<Vector3>> BezierPath::GetBezierPath(int resolution) const {
    if (resolution <= 0) {
        Log::Error("{}", badResolution);
        return nullptr;
    }
    std::vector<Vector3> points;
    points.reserve(transformList.size());
    for (const Handle<Transform>& each : transformList) {
        if (each) {
            points.push_back(each->GetPosition());
        }
    }
    return GetBezierPath(points, resolution);
}

Ref<Array<Vector3>> BezierPath::GetBezierPath(std::span<const Vector3> positionList,
                                              int resolution) {
    if (resolution < 0 || positionList.empty()) {
        Log::Error("{}", badResolution);
        return nullptr;
    }
    const auto count = static_cast<std::int64_t>(positionList.size());
    // Multiplied in 64 bits, since the product could overflow an `int` before the limit is
    // checked.
    if (static_cast<std::int64_t>(resolution) * count > maxSamples) {
        throw std::invalid_argument(
            fmt::format("resolution {} is too large for {} points: at most {} samples", resolution,
                        count, maxSamples));
    }
    std::vector<Vector3>& points = SharedPoints();
    points.clear();
    // In single precision, as the paths have always been sampled: whether a sample lands exactly
    // on 1 depends on the rounding.
    const float step = 1.0f / static_cast<float>(resolution * count);
    float t = 0;
    // Four points at resolution 2 give a step of 0.125 and nine samples, from 0 to 1 inclusive. At
    // resolution 0 the step is infinite, so only the start is sampled.
    do {
        points.push_back(UnlimitBezierCurve(positionList, t));
        t += step;
    } while (t <= 1);
    // Ends the path on the last control point even when rounding carries `t` past 1 early; when a
    // sample did land on 1, the end appears twice.
    points.push_back(positionList.back());
    return MakeRef<Array<Vector3>>(points);
}

Vector3 BezierPath::UnlimitBezierCurve(std::span<const Vector3> points, float t) {
    if (points.empty()) {
        throw std::invalid_argument("a Bezier curve needs at least one point");
    }
    const float clamped = Clamp01(t);
    std::vector<Vector3> levels(points.begin(), points.end());
    // De Casteljau's scheme: each round blends neighbours and leaves one point fewer. Values 0,
    // 10, 20 at `t` 0.5 become 5, 15 and then 10. Going upwards in `k` lets it work in place, as
    // `levels[k + 1]` still holds the previous round's value.
    for (std::size_t size = levels.size(); size > 1; --size) {
        for (std::size_t k = 0; k + 1 < size; ++k) {
            levels[k] = Vector3::Lerp(levels[k], levels[k + 1], clamped);
        }
    }
    return levels.front();
}
