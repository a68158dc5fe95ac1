#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Component.h"

#include <span>

/// Samples one Bezier curve of any degree, through every control point at once, into a polyline:
/// the curve of its own control objects, or of any list of points. A component of the scene; main
/// thread.
class BezierPath final : public Component {
    DECLARE_TYPE(BezierPath, Component)

public:
    /// The number of samples that one call may take; beyond it a call would take longer than any
    /// frame, or, once the step underflows, never end.
    static constexpr std::int64_t maxSamples = 1 << 20;

    /// The world positions of `transformList`, sampled. Null, with an error in the log, when
    /// `resolution` is not positive.
    Ref<Array<Vector3>> GetBezierPath(int resolution = 2) const;

    /// About `resolution` samples per control point, then the last control point once more.
    /// Null, with an error in the log, for a negative resolution or no points; 0 gives the start
    /// and the end. Throws `std::invalid_argument` beyond `maxSamples`.
    static Ref<Array<Vector3>> GetBezierPath(std::span<const Vector3> positionList,
                                             int resolution = 2);

    /// The curve's point at `t`, clamped to 0..1. Throws `std::invalid_argument` without points.
    static Vector3 UnlimitBezierCurve(std::span<const Vector3> points, float t);

    /// The control points, in order. A destroyed one is skipped.
    std::vector<Handle<Transform>> transformList;
};
