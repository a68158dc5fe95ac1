#pragma once

#include "Engine/Base/Variant.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Component.h"

/// What the map editor records of a building that it placed. Nothing at run time reads it. A
/// component of the scene; main thread.
class SceneObjectInfo final : public Component {
    DECLARE_TYPE(SceneObjectInfo, Component)

public:
    Vector2 size;
    Vector3 baseScale;
    float lodScale = 0;
    std::string assetPath;
    int buildingType = 0;
    int lodType = 0;
    int id = 0;
    /// Not authored.
    Variant appendix;
};
