#pragma once

#include "LuaWarps/Bindings/Wrap.h"

// Texts with pictures, links and translations.
DECLARE_WRAP(LanguageTextWrap);
DECLARE_WRAP(TextMeshProLinkHandlerWrap);
