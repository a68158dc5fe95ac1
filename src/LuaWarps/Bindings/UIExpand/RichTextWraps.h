#pragma once

#include "LuaWarps/Bindings/Wrap.h"

// Texts with pictures, links and translations.
DECLARE_WRAP(LanguageTextWrap);
DECLARE_WRAP(TextMeshProLinkHandlerWrap);
// These register into the module UIExpand.
DECLARE_WRAP(UIExpand_MixTextWrap);
DECLARE_WRAP(UIExpand_SpriteGraphicWrap);
