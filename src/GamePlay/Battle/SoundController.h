#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Component.h"

#include <string>

/// Sits beside a model's animator and hands the clips' "OnAnimation" events to whoever listens,
/// the model's controller. Main thread.
class SoundController final : public Component {
    DECLARE_TYPE(SoundController, Component)

public:
    Callback<void(std::string)> onEvent;

    void OnAnimation(const std::string& name);
};
