#pragma once

#include "Engine/Scene/Component.h"

#include <utility>
#include <vector>

namespace Modules::GamePlay::TowerBattle {

/// Hides the rest of the active scene while the tower battle is open: from its start, every other
/// root object is inactive, and its destruction gives each that still exists the flag it had. An
/// object named "WorldSpaceCanvas" is always shown again. Placed on the battle's own root object,
/// the one root that it leaves alone. Main thread.
class HideSceneAllGameobject final : public Component {
    DECLARE_TYPE(HideSceneAllGameobject, Component)

public:
    void Start() override;
    void OnDestroy() override;

private:
    /// The hidden roots, with the flag that each gets back.
    std::vector<std::pair<Handle<SceneObject>, bool>> activeDict;
};

} // namespace Modules::GamePlay::TowerBattle
