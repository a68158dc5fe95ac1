#pragma once

#include "LuaWarps/Bindings/Wrap.h"

// Into `Engine`.
DECLARE_WRAP(CanvasWrap);

// Into `Engine.UI`.
DECLARE_WRAP(GraphicWrap);
DECLARE_WRAP(LayoutWrap);
DECLARE_WRAP(ControlWrap);

// Into `Engine.Events` and `Engine.EventSystem`.
DECLARE_WRAP(UIEventWrap);
DECLARE_WRAP(EventSystemWrap);
