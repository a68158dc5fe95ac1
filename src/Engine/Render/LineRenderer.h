#pragma once

#include "Engine/Render/RibbonRenderer.h"

inline namespace Engine {

/// A band through given points; at first two, one unit apart.
class LineRenderer : public RibbonRenderer {
    DECLARE_TYPE(LineRenderer, RibbonRenderer)

public:
    /// Otherwise the points are in the object's own space. The widths never scale.
    bool useWorldSpace = true;

    int GetPositionCount() const { return static_cast<int>(positions.size()); }
    /// New points lie at the origin.
    void SetPositionCount(int count) { positions.resize(CheckSize(count)); }

    Vector3 GetPosition(int index) const { return positions[CheckIndex(index, positions.size())]; }
    void SetPosition(int index, Vector3 point) {
        positions[CheckIndex(index, positions.size())] = point;
    }
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }

private:
    std::span<const Vector3> GetPoints() const override { return positions; }
    Matrix4x4 GetPointsToWorld() const override;

    std::vector<Vector3> positions{Vector3::Zero(), Vector3::Forward()};
};

} // namespace Engine
