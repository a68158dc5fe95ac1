#pragma once

#include "Engine/Scene/Component.h"

/// Passes the animation event "TriggerEvent" of its object on to the callbacks that the scripts
/// registered for it with `AnimationEventMgr`. Owned by its scene object; main thread.
class AnimationEventListener final : public Component {
    DECLARE_TYPE(AnimationEventListener, Component)

public:
    /// Broadcasts `eventName` with an empty parameter.
    void TriggerEvent(const std::string& eventName);
};
