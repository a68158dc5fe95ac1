#pragma once

#include "Engine/Base/RefCounted.h"
#include "Engine/Math/Vector3.h"

#include <cstddef>

/// Shows the effect objects of the loaded map scene near a centre point that the scripts give,
/// and hides those further away. The effects are the children of "Model/effect" when `Reset` last
/// ran; one that ends since, with its scene or alone, leaves the list as it ends. Main thread.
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

    /// The effects in the list.
    static std::size_t GetCount();
};
