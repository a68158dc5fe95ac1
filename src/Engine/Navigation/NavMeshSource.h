#pragma once

#include "Engine/Math/Bounds.h"

#include <vector>

inline namespace Engine {

/// The ground of a level and the walker that a navigation mesh is made for, in world space.
struct NavMeshSource {
    /// The top face of each box is ground. Level ground is a box of no height.
    std::vector<Bounds> floors;
    /// More ground, of any shape: three indices to a triangle, in either winding.
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    /// Ground within these boxes is closed.
    std::vector<Bounds> obstacles;

    /// The mesh keeps this far from every edge and obstacle.
    float agentRadius = 0.5f;
    float agentHeight = 2;
    /// The highest step.
    float agentClimb = 0.4f;
    /// The steepest slope, in degrees.
    float agentSlope = 45;
    /// The ground is measured in squares of this size; edges are about as exact.
    float cellSize = 0.25f;
};

} // namespace Engine
