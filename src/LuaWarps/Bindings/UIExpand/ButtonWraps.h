#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(ButtonExWrap);
DECLARE_WRAP(DragButtonExWrap);
DECLARE_WRAP(LongPressButtonExWrap);
DECLARE_WRAP(ColliderButtonWrap);
/// The helpers that scene objects, components and graphics gain.
DECLARE_WRAP(UnityExtendsWrap);
