#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Renderer.h"

inline namespace Engine {

class Camera;

/// What lines and trails share: a band through a list of points that turns its face to the camera.
/// Width, colour and the texture's u run evenly along its length.
class RibbonRenderer : public Renderer {
    DECLARE_TYPE(RibbonRenderer, Renderer)

public:
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();

    Bounds GetBounds() const override;

    /// Replaces the mesh's contents by the band as `camera` sees it (none: looking along z). The
    /// points are taken as they are stored, or with `useTransform` in world space.
    void BakeMesh(Mesh& mesh, const Handle<Camera>& camera, bool useTransform = false) const;

protected:
    /// From the start to the end.
    virtual std::span<const Vector3> GetPoints() const = 0;
    virtual Matrix4x4 GetPointsToWorld() const { return {}; }

private:
    void DrawWith(Painter& painter, DrawState& state, int materialIndex) override;

    /// The result lasts until the next call.
    const Geometry& Build(const View& view, const Matrix4x4& pointsToWorld) const;
};

} // namespace Engine
