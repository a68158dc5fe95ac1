#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Loop.h"

inline namespace Engine {

/// Mixed into a component of the engine that works in a stage of the frame. Joining and leaving
/// cost the same however many there are, and both are safe from inside a step.
class Stepped {
protected:
    ~Stepped() = default;

    /// Call from `OnEnable`, always with the same stage. Steps stop when `self` is disabled.
    void JoinStage(Component& self, Stage stage);

    virtual void Step() = 0;

private:
    class Roster;

    bool listed = false;
};

} // namespace Engine
