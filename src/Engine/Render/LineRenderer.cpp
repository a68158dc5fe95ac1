/*
 * Gives the ribbon the matrix for its points: identity if they already lie in world space, else
 * that of the object's transform.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Transform.h"

inline namespace Engine {

DEFINE_TYPE(LineRenderer) {
    table.Field<&LineRenderer::positions>("positions")
        .Field<&LineRenderer::useWorldSpace>("useWorldSpace");
}

Matrix4x4 LineRenderer::GetPointsToWorld() const {
    return useWorldSpace ? Matrix4x4::Identity() : GetTransform().GetLocalToWorldMatrix();
}

} // namespace Engine
