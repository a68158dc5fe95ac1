#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(CameraWrap);
DECLARE_WRAP(InputWrap);
DECLARE_WRAP(MaterialWrap);
DECLARE_WRAP(RendererWrap);
DECLARE_WRAP(TextureWrap);
