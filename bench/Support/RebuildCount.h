#pragma once

#include "Engine/UI/MeshModifier.h"

namespace Bench {

/// Counts the rebuilds of the graphic on its object.
class RebuildCount final : public MeshModifier {
    DECLARE_TYPE(RebuildCount, MeshModifier)

public:
    void ModifyMesh(MeshBuilder& /*mesh*/) override { ++count; }

    int count = 0;
};

} // namespace Bench
