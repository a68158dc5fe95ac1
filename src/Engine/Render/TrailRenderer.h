#pragma once

#include "Engine/Render/RibbonRenderer.h"

inline namespace Engine {

/// A band that starts at its object and runs back along the way that it came.
class TrailRenderer : public RibbonRenderer {
    DECLARE_TYPE(TrailRenderer, RibbonRenderer)

public:
    /// How many seconds a point lasts.
    float time = 5;
    /// How far the object moves before it leaves another point behind.
    float minVertexDistance = 0.1f;
    bool emitting = true;

    int GetPositionCount() const { return static_cast<int>(points.size()); }
    void Clear();

    void OnEnable() override;
    void OnDisable() override;

private:
    static void AdvanceAll();

    std::span<const Vector3> GetPoints() const override { return points; }
    void Follow(double now);
    void Expire(double now);

    /// Both newest first.
    std::vector<Vector3> points;
    std::vector<double> birthTimes;
};

} // namespace Engine
