#pragma once

#include "Engine/Scene/Component.h"

inline namespace Engine {
class LineRenderer;
}

/// Keeps the line renderer on its object drawn from `source` to `target`, wherever they move.
/// While either end is missing the line has no points, so nothing is drawn. A component of the
/// scene; main thread.
class LineController final : public Component {
    DECLARE_TYPE(LineController, Component)

public:
    Handle<Transform> source;
    Handle<Transform> target;

    void Start() override;
    /// After the frame's moves.
    void LateUpdate() override { Place(); }

private:
    void Place();

    Handle<LineRenderer> line;
};
