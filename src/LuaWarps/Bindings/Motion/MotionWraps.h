#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(AnimationWrap);
DECLARE_WRAP(NavigationWrap);
DECLARE_WRAP(ParticleWrap);
DECLARE_WRAP(PhysicsWrap);
