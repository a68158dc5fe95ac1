#pragma once

#include "Engine/Scene/Component.h"

/// A component of the boot scene: it installs the two hooks through which the scripting client gets
/// the host's classes and callback types. They stay installed when it goes.
class LuaRegister final : public Component {
    DECLARE_TYPE(LuaRegister, Component)

public:
    void Awake() override;
};
