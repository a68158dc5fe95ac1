#pragma once

#include "Engine/Base/Callback.h"

class LuaState;

/// The step of the client's start that publishes the host's classes. What is published lies in a
/// later layer, which installs the hook.
class LuaBinder {
public:
    static inline Callback<void(LuaState*)> OnBind;

    /// Runs the hook, and logs how long it took.
    static void Bind(LuaState& state);
};
