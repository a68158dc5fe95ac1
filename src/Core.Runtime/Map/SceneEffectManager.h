#pragma once

#include "Engine/Base/RefCounted.h"
#include "Engine/Math/Vector3.h"

/// Shows the effect objects of the loaded map scene near a centre point that the scripts give,
/// and hides those further away. The effects are the children of "Model/effect" when `Reset` last
/// ran; one destroyed since, with its scene or alone, is passed over. Main thread.
///
/// All its members are static; scripts may make one, which has nothing of its own.
class SceneEffectManager final : public RefCounted {
public:
    /// Effects closer than this are shown.
    static constexpr float hideObjectDistance = 30;

    /// Forgets the effects, and collects the children of "Model/effect" in their order, if there
    /// is such an object.
    static void Reset();

    /// Activates each effect whose distance from `center` is below `hideObjectDistance`, and
    /// deactivates the others, touching only those whose state changes.
    static void RefreshByCenterPos(Vector3 center);
};
