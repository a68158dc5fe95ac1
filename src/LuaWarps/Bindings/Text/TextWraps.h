#pragma once

#include "LuaWarps/Bindings/Wrap.h"

// Into `Engine`.
DECLARE_WRAP(FontWrap);

// Into `Engine.UI`.
DECLARE_WRAP(TextWrap);

// Into `SdfText`.
DECLARE_WRAP(SdfTextWrap);
