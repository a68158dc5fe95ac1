#pragma once

#include "Engine/UI/Graphic.h"

/// Draws nothing, but pointers hit it: an empty area that catches events.
class GraphicRaycasterTrigger : public Graphic {
    DECLARE_TYPE(GraphicRaycasterTrigger, Graphic)

protected:
    void OnPopulateMesh(MeshBuilder& builder) override { builder.Clear(); }
};
