#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Base/Handle.h"

inline namespace Engine {

class SceneObject;

/// A clip whose tracks have found their objects under one root. Immutable, so that the scripts
/// which a pose wakes may start other clips meanwhile.
class BoundClip final : public RefCounted {
public:
    /// A track whose object is missing does nothing.
    BoundClip(Ref<AnimationClip> clip, const SceneObject& root);
    ~BoundClip() override;

    const Ref<AnimationClip>& GetClip() const { return clip; }

    /// Takes transforms and colours `weight` of the way to where the clip has them at `time`.
    void Mix(float time, float weight) const;

    /// Sets what cannot be mixed: sprites, and which objects are active.
    void Switch(float time) const;

private:
    class Target;

    Ref<AnimationClip> clip;
    std::vector<Target> targets;
};

} // namespace Engine
